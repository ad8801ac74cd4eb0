// How every report goes to the printer: one job on the report's grid, its document named after
// the report, its pages drawn one by one, and every failure shown to the user.
#pragma once

#include <functional>
#include <string_view>

// Prints the document "Printing <report>" of the given pages on a grid of columns by lines;
// the function draws page n (from 0), its footer too where the page has one. True when the whole
// document reached the printer; otherwise the failure has been shown (a job the user stopped
// says "Print job cancelled.").
bool PrintReport(std::string_view reportName, int columns, int lines, int pages,
                 const std::function<void(int page)>& drawPage);
