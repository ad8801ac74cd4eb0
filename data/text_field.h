// Bounded copies into the fixed-length, NUL-terminated text fields of the records.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>

// Sets a whole text field: the text, cut to fit, then zero bytes to the end.
template <std::size_t N> void SetTextField(char (&field)[N], std::string_view text) {
    const std::size_t length = text.size() < N - 1 ? text.size() : N - 1;
    std::memcpy(field, text.data(), length);
    std::memset(field + length, 0, N - length);
}

// The text of a field, up to its first NUL or its end.
template <std::size_t N> std::string_view TextOfField(const char (&field)[N]) {
    const void* end = std::memchr(field, 0, N);
    return std::string_view(field, end ? static_cast<const char*>(end) - field : N);
}

// Ends a field read from a file: one that holds no NUL is cut at its length less one.
template <std::size_t N> void EndTextField(char (&field)[N]) {
    if (std::memchr(field, 0, N) == nullptr) {
        field[N - 1] = '\0';
    }
}

// Sets a field to a default name with a right-aligned two-character number ("Player No.  1").
template <std::size_t N>
void SetNumberedName(char (&field)[N], const char* prefix, std::int32_t number) {
    char text[64];
    std::snprintf(text, sizeof text, "%s%2d", prefix, int(number));
    SetTextField(field, text);
}
