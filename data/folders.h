// Where the game's files lie: beside the database, or in the per-user program folder.
#pragma once

#include <filesystem>
#include <string_view>

// The folder of the open database.
std::filesystem::path DatabaseFolder();

// The per-user program folder ($XDG_CONFIG_HOME/zovurid, else ~/.config/zovurid), created when
// it does not exist yet.
std::filesystem::path ProgramFolder();

// The path of a file of the given name in a folder: an existing file whose name matches
// whatever its case, else the name as given.
std::filesystem::path FileInFolder(const std::filesystem::path& folder, std::string_view name);

// A path in the file's folder named as the file with "-1", "-2" and so on before its
// extension, at which nothing lies yet, not even a link; empty when the first 9999 are taken.
std::filesystem::path UnusedNameBeside(const std::filesystem::path& file);

// The saved position of the open database: its path with the extension ".dat". True when that
// is a regular file that can be read; the path is given back either way when asked for.
bool GetSavedPositionPath(std::filesystem::path* path);
