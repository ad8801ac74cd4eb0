// The print framework: the job on the default printer, the grid of character cells over its
// page, the five fonts sized by the cell height, the footer and the box that stops a job.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/drawing.h"
#include "platform/types.h"
#include "platform/windows.h"

// The print state, valid from a successful BeginPrint to EndPrint; one job runs at a time.
extern platform::WindowId PrintStopWindow;
extern std::uint16_t PrintCancelled; // 1 once the user asked to stop the job
extern int PageWidth;                // the printable page in device pixels
extern int PageHeight;
extern int PrintCellWidth;
extern int PrintCellHeight;
extern int PrintLeftMargin; // where the grid's first cell starts
extern int PrintTopMargin;
extern platform::Font PrintBodyFont;
extern platform::Font PrintBoldFont;
extern platform::Font PrintTitleFont;
extern platform::Font PrintHeadFont;
extern platform::Font PrintFooterFont;

// Opens the default printer with a grid of columns by lines centred on its page, makes the
// fonts, disables the main window and shows the box that stops the job; messages for other
// windows wait until EndPrint. 1 when ready; 0 when the printer could not be set up, after
// saying so, with nothing left open.
int BeginPrint(int columns, int lines);
// Ends the job's state: the box gone, the printer closed, the main window enabled and focused.
void EndPrint();

// The stopping box's procedure: its button, its keys or a close from its title bar stop the job.
void PrintStopProc(platform::WindowId box, const platform::Message& message);
// Asked by the job while it runs: passes the waiting events on; false once the user stopped it.
bool PrintAbortProc();

// Shows the spooler's failure of a print call in a box.
void ShowPrintError(int code);
// The box shown when a document could not be started, after the spooler's failure.
void ShowPrinterNotActivated();

// "Quillmont" centred at the foot of the page, its bottom one cell height above the page's end.
void PrintFooter();

// The position of grid column c and line l in device pixels.
int PrintColumnX(int column);
int PrintLineY(int line);
// A fraction of the cell height in whole device pixels, rounded down.
int PrintCellHeights(int numerator, int denominator);

// Draws a text on the page being printed, with its top at y and its left end, right end or
// centre at x.
void PrintTextAt(int x, int y, std::string_view text, const platform::Font& font,
                 platform::TextAlignment alignment = platform::TextAlignment::Left);
// The same with x at a grid column.
void PrintTextAtColumn(int column, int y, std::string_view text, const platform::Font& font,
                       platform::TextAlignment alignment = platform::TextAlignment::Left);

// For the tests: no job, as at start-up.
void ResetPrintState();
