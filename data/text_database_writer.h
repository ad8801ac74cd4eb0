// Writing the marked players, grounds and squads as a text database.
#pragma once

#include <filesystem>

// Writes every record whose export mark is below 65535 and that has a name to a new file renamed
// over the path; each section numbers its records from 0 in the order written, and the squads
// name their players and grounds by those numbers. 1 when written; 0 after a message, with the
// old file as it was.
int WriteDatabaseText(const std::filesystem::path& path);
