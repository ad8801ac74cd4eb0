// Escaping text from records for HTML pages.
#include "reports/html/html_escape.h"

// Builds the escaped copy in one pass over the input, so the ampersand of an entity just added is
// not escaped again: "<b>" becomes "&lt;b&gt;". Single quotes pass unchanged.
std::string EscapeHtml(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}
