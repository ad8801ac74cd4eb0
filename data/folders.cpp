// Where the game's files lie: beside the database, or in the per-user program folder.
#include "data/folders.h"

#include <cstdlib>
#include <strings.h>
#include <unistd.h>

#include "data/state.h"

// Works out the paths the program's files lie at. Two functions give the base folders, one taken
// from the path of the open database and one from the user's environment; the others find a file
// in a folder, pick a free name next to a file, or derive the saved position's path. Problems in
// the file system checks go into error codes, which then count as no match.
std::filesystem::path DatabaseFolder() {
    return DatabasePath.parent_path();
}

std::filesystem::path ProgramFolder() {
    std::filesystem::path base;
    // A variable set to nothing counts as unset; an empty base would make the folder relative to
    // the working directory.
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config != nullptr && *config != '\0') {
        base = config;
    } else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        base = std::filesystem::path(home) / ".config";
    } else {
        base = std::filesystem::temp_directory_path();
    }
    const std::filesystem::path folder = base / "zovurid";
    std::error_code ignored;
    // A failure here is not reported, so the returned folder may not exist.
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

std::filesystem::path FileInFolder(const std::filesystem::path& folder, std::string_view name) {
    const std::filesystem::path exact = folder / name;
    std::error_code error;
    if (std::filesystem::exists(exact, error)) {
        return exact;
    }
    const std::string wanted(name);
    // An unreadable or absent folder sets the error and ends the loop, leaving the name as given.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (strcasecmp(entry->path().filename().c_str(), wanted.c_str()) == 0) {
            return entry->path();
        }
    }
    return exact;
}

std::filesystem::path UnusedNameBeside(const std::filesystem::path& file) {
    for (int n = 1; n <= 9999; ++n) {
        std::filesystem::path candidate = file;
        // Data.txt is tried as Data-1.txt, then Data-2.txt.
        candidate.replace_filename(file.stem().string() + "-" + std::to_string(n) +
                                   file.extension().string());
        std::error_code error;
        // The link itself is looked at, so a link to nowhere counts as taken.
        if (std::filesystem::symlink_status(candidate, error).type() ==
            std::filesystem::file_type::not_found) {
            return candidate;
        }
    }
    return {};
}

bool GetSavedPositionPath(std::filesystem::path* path) {
    std::filesystem::path position = DatabasePath;
    position.replace_extension(".dat");
    if (path != nullptr) {
        *path = position;
    }
    std::error_code error;
    return std::filesystem::is_regular_file(position, error) && access(position.c_str(), R_OK) == 0;
}
