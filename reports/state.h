// The process-wide state of the report writers: the output stream, the line being composed and
// the last chosen file.
#pragma once

#include <cstdio>
#include <filesystem>

// The stream every text and HTML writer writes to; null while none.
extern std::FILE* OutputFile;

// The file last chosen in a file dialog, or named to be opened; empty after a cancel.
extern std::filesystem::path CurrentFileName;

// The line being composed: the text before its first zero.
inline constexpr int kLineBufferSize = 256;
extern char LineBuffer[kLineBufferSize];

// The width the line buffer was last cleared to (78 for the reports).
extern int LineWidth;

// True between the start and the end of an HTML preformatted block, whose lines are escaped.
extern bool EscapeFlushedLines;

// Closes an output file the writers opened and puts the rest back as at start-up, the print
// state too.
void ResetReportsState();
