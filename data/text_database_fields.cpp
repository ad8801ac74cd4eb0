// Splitting and reading the fields of a text database's record lines.
#include "data/text_database_fields.h"

#include <algorithm>

namespace {

// Cuts the text after a record line's colon into fields and reads single fields as numbers or
// keywords. The fields are views into the caller's text, which must outlive them. SplitFields
// leaves blanks in place; FieldNumber and IsKeyword trim for themselves.
constexpr int kMaxDigits = 9;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

char UpperCase(char c) {
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

bool SameLetters(char a, char b) {
    return UpperCase(a) == UpperCase(b);
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace

std::vector<std::string_view> SplitFields(std::string_view text) {
    std::vector<std::string_view> fields;
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        const std::string_view field = text.substr(0, comma);
        // "a,,b" gives two fields, so an omitted value shifts the later ones forward; a field of
        // blanks alone is kept.
        if (!field.empty()) {
            fields.push_back(field);
        }
        if (comma == std::string_view::npos) {
            break;
        }
        text.remove_prefix(comma + 1);
    }
    return fields;
}

std::optional<int> FieldNumber(std::string_view field) {
    std::string_view text = Trimmed(field);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Nine digits reach at most 999999999, which fits a 32-bit int, so the sum below cannot
    // overflow. A lone sign leaves the text empty and is refused here.
    if (text.empty() || text.size() > kMaxDigits ||
        !std::all_of(text.begin(), text.end(), IsDigit)) {
        return std::nullopt;
    }
    int value = 0;
    for (char c : text) {
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

bool IsKeyword(std::string_view field, std::string_view keyword) {
    const std::string_view text = Trimmed(field);
    // Both ends are given, so lengths must agree too: "SLOWER" is not "SLOW".
    return std::equal(text.begin(), text.end(), keyword.begin(), keyword.end(), SameLetters);
}

bool HoldsKeyword(std::string_view field, std::string_view keyword) {
    return std::search(field.begin(), field.end(), keyword.begin(), keyword.end(), SameLetters) !=
           field.end();
}
