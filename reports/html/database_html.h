// The page of the whole database: every named squad with its players and its home grounds.
#pragma once

#include <string>

// Writes "data.htm" beside the database and says so; an error box names the file when it
// could not be written. True when it was.
bool WriteDatabaseHtml();

// The heading and every named squad's tables, into the open page.
void WriteDatabaseHtmlBody();

// A cell of a rating from -5 to 5 drawn as marks either side of a bar, at most five a side.
void WriteHtmlBarCell(std::string& scratch, int value);
// A cell of up to 15 stars.
void WriteHtmlStarsCell(std::string& scratch, int count);
