// Writing the marked players, grounds and squads as a text database.
#pragma once

#include <filesystem>

// Writes every record whose export mark is below 65535 and that has a name, with its table index
// as its id, to a new file renamed over the path. 1 when written; 0 after a message, with the
// old file as it was.
int WriteDatabaseText(const std::filesystem::path& path);
