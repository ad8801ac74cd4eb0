// The HTML page framework: the page's head and foot and the elements the report writers share.
#pragma once

#include <filesystem>
#include <string_view>

// Opens the file named by CurrentFileName as the output stream and writes the page head; 0
// when it cannot be opened, nothing written.
int OpenHtmlPage();
// The same for a file named by the program; its file name is taken in lower case.
int OpenNamedHtmlPage(const std::filesystem::path& path);
// Writes the page foot and closes the page; nothing without a stream. True when the whole page
// reached the file.
bool CloseHtmlPage();

// Headings and link labels are text from records: they are escaped.
void WriteHtmlH3(std::string_view text);
void WriteHtmlH4(std::string_view text);
// The lines flushed between these two are escaped whole, so their columns stay aligned.
void BeginHtmlPre();
void EndHtmlPre();
// Markup of the program's own, written as it is.
void WriteHtmlText(std::string_view text);
// A link to a file of the program's naming, in lower case, with its label.
void WriteHtmlLink(std::string_view fileName, std::string_view label);
