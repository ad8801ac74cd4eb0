// Formatting the short texts of the match with printf's rules.
#pragma once

#include <cstddef>
#include <string>

// std::snprintf for the texts of play, which are written many times a Test. The conversions
// they use (%d, %c and %s with flags, widths and precisions, and %%) are written here at a
// fraction of the C library's cost; a format with any other conversion is handed to
// std::vsnprintf whole. The result is the length of the whole text, as std::snprintf's.
[[gnu::format(printf, 3, 4)]] int FormatText(char* text, std::size_t size, const char* format, ...);

template <class... Values> std::string Format(const char* format, Values... values) {
    char text[256];
    FormatText(text, sizeof text, format, values...);
    return text;
}
