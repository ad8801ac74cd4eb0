// The print framework: the job, its grid and fonts, the footer and the stopping box.
#include "reports/print/print_framework.h"

#include <optional>

#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "platform/message_queue.h"
#include "platform/printing.h"

// Keeps one print job's state in globals. BeginPrint opens the printer, works out the cell grid,
// margins and fonts from the page size and shows the stopping box; the drawing helpers then turn
// columns and lines into device pixels from those same globals. A stop travels through a flag:
// PrintStopProc sets PrintCancelled, and PrintAbortProc, handed over when the printer is opened,
// reports it. Nothing can be placed on the page before BeginPrint has returned 1, and a BeginPrint
// that returned 1 must be matched by one EndPrint, or the main window stays disabled.
platform::WindowId PrintStopWindow = platform::kNoWindow;
std::uint16_t PrintCancelled = 0;
int PageWidth = 0;
int PageHeight = 0;
int PrintCellWidth = 0;
int PrintCellHeight = 0;
int PrintLeftMargin = 0;
int PrintTopMargin = 0;
platform::Font PrintBodyFont;
platform::Font PrintBoldFont;
platform::Font PrintTitleFont;
platform::Font PrintHeadFont;
platform::Font PrintFooterFont;

namespace {

constexpr const char* kPrinterErrorTitle = "Quillmont - Printer Error";

// While a job runs, messages wait unless they are for the stopping box.
std::optional<platform::ModalHold> jobHold;

platform::Font PrintFont(int height, int weight, int width = 0) {
    return {height, weight, false, platform::FontFamily::Swiss, width};
}

// Reads the cell sizes, so it must run after BeginPrint has set them. Each product is taken before
// its division: for a cell 50 high, 50 * 8 / 7 gives 57, while 8 / 7 taken first would give 1 and
// a bold font no taller than the body.
void MakeFonts() {
    const int h = PrintCellHeight;
    PrintBodyFont = PrintFont(h, 400);
    PrintBoldFont = PrintFont(h * 8 / 7, 700);
    PrintTitleFont = PrintFont(h * 3 / 2, 700);
    PrintHeadFont = PrintFont(h * 5 / 4, 700);
    PrintFooterFont = PrintFont(h * 5 / 4, 700, PrintCellWidth * 4 / 5);
}

} // namespace

int BeginPrint(int columns, int lines) {
    platform::Size page;
    // The printer comes first, so a failure returns before the main window is disabled or the box
    // opened, and the caller needs no EndPrint after a 0.
    if (!platform::OpenDefaultPrinter(page, PrintAbortProc)) {
        platform::ShowMessageBox("Unable to setup Printer.", kPrinterErrorTitle,
                                 platform::MessageButtons::Ok, platform::MessageIcon::Warning);
        return 0;
    }
    platform::EnableWindow(platform::MainWindow(), false);
    // Cleared for each job, or a stop of the previous one would make PrintAbortProc return false
    // from the start.
    PrintCancelled = 0;
    PrintStopWindow = platform::OpenModelessDialog("PrintStop", PrintStopProc);
    jobHold.emplace(PrintStopWindow);
    PageWidth = page.width;
    PageHeight = page.height;
    // Whole-pixel cells drop the remainder, and the margins below take half of it each. A page
    // 2500 wide with 84 columns gives cells of 29, leaves 64 over and so sets a left margin of 32.
    // Neither columns nor lines may be zero.
    PrintCellWidth = PageWidth / columns;
    PrintCellHeight = PageHeight / lines;
    PrintLeftMargin = (PageWidth - columns * PrintCellWidth) / 2;
    PrintTopMargin = (PageHeight - lines * PrintCellHeight) / 2;
    MakeFonts();
    return 1;
}

void EndPrint() {
    platform::DestroyWindow(PrintStopWindow);
    PrintStopWindow = platform::kNoWindow;
    platform::ClosePrinter();
    jobHold.reset();
    platform::EnableWindow(platform::MainWindow(), true);
    platform::FocusWindow(platform::MainWindow());
    PrintBodyFont = PrintBoldFont = PrintTitleFont = PrintHeadFont = PrintFooterFont = {};
}

void PrintStopProc(platform::WindowId, const platform::Message& message) {
    if (message.number == platform::kCommandMessage || message.number == platform::kCloseMessage) {
        PrintCancelled = 1;
    }
}

bool PrintAbortProc() {
    // Lets a click on the stopping box reach PrintStopProc while the job is busy; the flag is read
    // only afterwards, so a stop that has just arrived counts at once.
    platform::PassWaitingEvents();
    return PrintCancelled == 0;
}

void ShowPrintError(int code) {
    const char* text = "Unknown error with Print job.";
    switch (code) {
    case platform::kPrintErrorOutOfMemory:
        text = "Not enough memory available to spool Print job.";
        break;
    case platform::kPrintErrorOutOfDisk:
        text = "Not enough disk space to spool Print job.";
        break;
    case platform::kPrintErrorAbortedBySpooler:
        text = "Print Job was aborted from Print Manager.";
        break;
    case platform::kPrintErrorCancelled:
        text = "Print job cancelled.";
        break;
    case platform::kPrintErrorGeneral:
        text = "General Printer Error";
        break;
    case 0:
        text = "Print Job was not implemented.";
        break;
    default:
        break;
    }
    platform::ShowMessageBox(text, kPrinterErrorTitle, platform::MessageButtons::Ok,
                             platform::MessageIcon::Warning);
}

void ShowPrinterNotActivated() {
    platform::ShowMessageBox("Could not activate printer.", "Quillmont - Error",
                             platform::MessageButtons::Ok, platform::MessageIcon::Warning);
}

void PrintFooter() {
    // Placed from the page's size, not from a grid column, so its centre doesn't depend on how
    // many columns the report chose.
    platform::PrintText({{PageWidth / 2, PageHeight - PrintCellHeight},
                         "Quillmont",
                         PrintFooterFont,
                         platform::TextAlignment::Centre,
                         platform::VerticalReference::Bottom});
}

int PrintColumnX(int column) {
    return PrintLeftMargin + column * PrintCellWidth;
}

int PrintLineY(int line) {
    return PrintTopMargin + line * PrintCellHeight;
}

int PrintCellHeights(int numerator, int denominator) {
    // A distance without the top margin, which callers add when they need a position: (3, 2) of a
    // cell 50 high is 75.
    return PrintCellHeight * numerator / denominator;
}

void PrintTextAt(int x, int y, std::string_view text, const platform::Font& font,
                 platform::TextAlignment alignment) {
    platform::PrintText(
        {{x, y}, std::string(text), font, alignment, platform::VerticalReference::Top});
}

void PrintTextAtColumn(int column, int y, std::string_view text, const platform::Font& font,
                       platform::TextAlignment alignment) {
    PrintTextAt(PrintColumnX(column), y, text, font, alignment);
}

void ResetPrintState() {
    jobHold.reset();
    PrintStopWindow = platform::kNoWindow;
    PrintCancelled = 0;
    PageWidth = PageHeight = PrintCellWidth = PrintCellHeight = 0;
    PrintLeftMargin = PrintTopMargin = 0;
    PrintBodyFont = PrintBoldFont = PrintTitleFont = PrintHeadFont = PrintFooterFont = {};
}
