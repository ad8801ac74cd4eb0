// Formatting a short text of the match with printf's rules.
#pragma once

#include <cstdio>
#include <string>

template <class... Values> std::string Format(const char* format, Values... values) {
    char text[256];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}
