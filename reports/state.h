// The process-wide state of the report writers: the output stream and the last chosen file.
#pragma once

#include <cstdio>
#include <filesystem>

// The stream every text and HTML writer writes to; null while none.
extern std::FILE* OutputFile;

// The file last chosen in a file dialog, or named to be opened; empty after a cancel.
extern std::filesystem::path CurrentFileName;

// Closes an output file the writers opened and forgets the last chosen file.
void ResetReportsState();
