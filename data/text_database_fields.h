// Splitting and reading the fields of a text database's record lines.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

// The fields after a record line's colon: split at every comma, empty fields skipped.
std::vector<std::string_view> SplitFields(std::string_view text);

// A field's decimal integer, blanks around it allowed; none when the field is not one or has
// more than nine digits.
std::optional<int> FieldNumber(std::string_view field);

// Whether a field is the keyword, blanks around it and case aside.
bool IsKeyword(std::string_view field, std::string_view keyword);

// Whether a field holds the keyword anywhere, case aside.
bool HoldsKeyword(std::string_view field, std::string_view keyword);
