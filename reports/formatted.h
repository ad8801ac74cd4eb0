// A short report text formatted with printf's rules.
#pragma once

#include <cstdio>
#include <string>

// Texts of the reports stay within a line buffer; a longer result is cut.
template <class... Values> std::string Formatted(const char* format, Values... values) {
    char text[256];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}
