// The file type a file dialog offers, found from the default name it proposes.
#pragma once

#include <string>
#include <string_view>

struct FileChoiceFilter {
    std::string description; // "Text Files (*.txt)"
    std::string pattern;     // "*.txt"
    std::string extension;   // "txt", added to a name typed without one
};

// The type whose mark (".TXT", ".HTM", ".SER", ".LEA", ".DB", in that order, anywhere in the
// name and whatever its case) comes last in that order; all files when the name holds none.
FileChoiceFilter FilterOfDefaultName(std::string_view defaultName);
