// What the headless printer received, found by where it stands on its page.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/headless_backend.h"
#include "platform/printing.h"

using PrintedPage = std::vector<platform::PrintedText>;

// A text as the print calls place it, its top at y.
platform::PrintedText Printed(int x, int y, std::string text, const platform::Font& font,
                              platform::TextAlignment alignment = platform::TextAlignment::Left);

// The texts of the page whose top edge is at y, in the order printed.
PrintedPage PrintedRow(const PrintedPage& page, int y);

// The first text of the page that reads so; null when there is none.
const platform::PrintedText* FindPrinted(const PrintedPage& page, std::string_view text);

// The texts of the page that reach into the footer, which stands on its bottom edge, or beyond the
// foot of a page of the height given; each text takes its font's cell height from its top.
PrintedPage TextsOverTheFooter(const PrintedPage& page, int pageHeight);

// The documents printed so far and their pages.
const std::vector<platform::PrintedDocument>& PrintedDocuments();

// The page of the one document printed so far, which is to bear the name given, be ended and
// hold one page; an empty page, after a failure, when nothing was printed.
const PrintedPage& OnlyPrintedPage(std::string_view documentName);

namespace platform {
void PrintTo(const PrintedText& text, std::ostream* out);
}
