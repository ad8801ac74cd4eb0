// The Open and Save As file dialogs.
#pragma once

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

struct FileFilter {
    std::string description; // "Text Files (*.txt)"
    std::string pattern;     // "*.txt"
};

struct FileDialogRequest {
    bool open = true; // Open: the file must exist; Save As: an existing file only after a Yes
    std::filesystem::path folder;
    std::string fileName;
    std::vector<FileFilter> filters;
    std::string defaultExtension; // added to a name typed without one
};

struct FileDialogResult {
    std::filesystem::path path;
    int filterIndex = 0; // of the filter in use, from 1; 0 when the user cancelled
};

// Shows the dialog over the main window; messages for it wait meanwhile.
FileDialogResult ChooseFile(const FileDialogRequest& request);

} // namespace platform
