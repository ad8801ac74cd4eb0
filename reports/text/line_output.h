// The text output framework: one output stream and one line buffer in which texts are placed at
// columns, written line by line.
#pragma once

#include <filesystem>
#include <string_view>

inline constexpr int kReportWidth = 78;

// Blanks columns 0-77 and zeroes the positions behind them.
void ClearLineBuffer();
// The same for a wider line (the squads file's 117 columns).
void ClearLineBufferTo(int width);

// Place a text from a column, ending at a column, or centred on a column. Behind a text that
// ends inside the cleared width the columns keep what they held; a text that reaches it ends
// the line there.
void PutTextAt(std::string_view text, int column);
void PutTextRightAligned(std::string_view text, int column);
// Returns the column just behind the text.
int PutTextCentred(std::string_view text, int column);

// Writes the line without its trailing blanks; clears the buffer when asked.
void FlushLine(bool clear);
// Writes a text centred in 78 columns as one line and discards the line being composed.
void WriteCentredLine(std::string_view text);
void WriteNewLine();
void WriteNewLines(int count);
void WriteRawText(std::string_view text);

// Copies a text file into the output line by line; a missing file, a link at its name or one
// that is not a regular file becomes a centred "** Intended Inserted File Not Found **" line
// and 0.
int InsertTextFile(const std::filesystem::path& path);
// The line that stands in for a file that could not be inserted.
void WriteInsertedFileNotFound();

// Makes the file named by CurrentFileName (created, or emptied when it is a regular file) the
// output stream; 0 when it cannot be opened or the name is a link or anything but a file, the
// stream then none.
int OpenOutputFile();
int OpenOutputFileNamed(const std::filesystem::path& path);
// Closes the stream; true when one was open and everything written reached the file.
bool CloseOutputFile();
