// Printing on the default printer: one job at a time, its document and pages, texts at points,
// and the spooler's answers when a call fails.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/drawing.h"
#include "platform/types.h"
#include "platform/windows.h"

namespace platform {

// What a failed print call reports, numbered as the spooler numbers its failures.
inline constexpr int kPrintErrorGeneral = -1;
inline constexpr int kPrintErrorCancelled = -2; // the job's own check said it should stop
inline constexpr int kPrintErrorAbortedBySpooler = -3;
inline constexpr int kPrintErrorOutOfDisk = -4;
inline constexpr int kPrintErrorOutOfMemory = -5;

// Whether a text's point is the top or the bottom of its letters.
enum class VerticalReference { Top, Bottom };

// One text on a page: its point in device pixels of the printable area, its alignment about the
// point, its font and the text itself (Windows-1252 bytes).
struct PrintedText {
    Point at;
    std::string text;
    Font font;
    TextAlignment alignment = TextAlignment::Left;
    VerticalReference reference = VerticalReference::Top;
    friend bool operator==(const PrintedText&, const PrintedText&) = default;
};

// Opens the default printer and gives the size of its printable page in device pixels. False,
// with nothing open, when there is no default printer, it cannot be opened, or a job is open
// already. The check is asked at the end of every page and before the document is ended whether
// the job goes on; once it says no, the job is dropped and every later call fails with
// kPrintErrorCancelled.
bool OpenDefaultPrinter(Size& page, std::function<bool()> goOn);
bool IsPrinterOpen();

// The calls of a job, each false on failure with its code in LastPrintError. Nothing reaches
// the printer before the document is ended.
bool StartPrintDocument(std::string_view name);
bool StartPrintPage();
void PrintText(const PrintedText& text);
bool EndPrintPage();
bool EndPrintDocument();
int LastPrintError();

// Closes the printer; a document that was not ended is dropped.
void ClosePrinter();

// Hands on what is waiting while a job runs: the user's input and the messages that may be
// delivered now.
void PassWaitingEvents();

// For the tests: the printer closed and the job forgotten.
void ResetPrinting();

} // namespace platform
