// The lines of a mail's text as SMTP carries them.
#include "reports/mail/mail_lines.h"

// Goes through the text break by break, ending each line afresh with CR LF.
void AppendMailLines(std::string& message, std::string_view text) {
    while (!text.empty()) {
        const std::size_t end = text.find_first_of("\r\n");
        const std::string_view line = text.substr(0, end);
        if (!line.empty() && line.front() == '.') {
            message += '.';
        }
        message += line;
        message += "\r\n";
        if (end == std::string_view::npos) {
            break;
        }
        // CR LF is removed as one break; otherwise "a\r\nb" would gain an empty line between its
        // two lines.
        const bool crLf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
        text.remove_prefix(end + (crLf ? 2 : 1));
    }
}
