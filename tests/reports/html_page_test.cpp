// The HTML page skeleton and its shared elements, against golden files.
#include <gtest/gtest.h>

#include <cstring>

#include "data/state.h"
#include "reports/html/html_page.h"
#include "reports/state.h"
#include "reports/text/line_output.h"
#include "tests/support/fixtures.h"
#include "tests/support/temp_folder.h"

namespace {

// Compares whole pages on disk with a shared head fixture followed by the page's own golden part.
// One page is open at a time through the global OutputFile: opening it writes the head, the
// element calls add to it, and closing it sets the pointer back to null.
std::string Golden(const char* name) {
    return ReadFileBytes(FixturePath("reports/html_head.txt")) +
           ReadFileBytes(FixturePath(std::string("reports/") + name));
}

TEST(HtmlPage, APageEscapesRecordTextAndItsPreformattedLines) {
    TempFolder folder;
    ASSERT_EQ(OpenNamedHtmlPage(folder / "Series12.HTM"), 1);
    // The file name is put in lower case on opening, so the page must be read back under that
    // name.
    EXPECT_EQ(CurrentFileName, folder / "series12.htm");
    WriteHtmlH3("Scores & <Records>");
    BeginHtmlPre();
    PutTextAt("A & B  <x>", 0);
    FlushLine(true);
    PutTextAt("\"quoted\"", 5);
    FlushLine(true);
    EndHtmlPre();
    WriteHtmlLink("Series12.HTM", "Tarn & Co");
    CloseHtmlPage();
    EXPECT_EQ(OutputFile, nullptr);
    EXPECT_EQ(ReadFileBytes(folder / "series12.htm"), Golden("html_page.htm"));
}

TEST(HtmlPage, APlayByMailLeaguePutsItsEscapedNameBeforeTheTitle) {
    TempFolder folder;
    // The league is set before the page is opened, and the quotes in its name show the escaping.
    CurrentLeague.kind = 255;
    std::strcpy(CurrentLeague.name, "Fen \"League\"");
    CurrentFileName = folder / "table.htm";
    ASSERT_EQ(OpenHtmlPage(), 1);
    WriteHtmlH3("Table");
    CloseHtmlPage();
    EXPECT_EQ(ReadFileBytes(folder / "table.htm"), Golden("html_pbm_page.htm"));
}

TEST(HtmlPage, WithoutAPageNothingIsWritten) {
    TempFolder folder;
    // The parent folder does not exist, so opening fails and the calls below run without a page.
    EXPECT_EQ(OpenNamedHtmlPage(folder / "missing" / "page.htm"), 0);
    WriteHtmlH3("Title");
    BeginHtmlPre();
    FlushLine(true);
    EndHtmlPre();
    WriteHtmlLink("a.htm", "a");
    CloseHtmlPage();
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
    // The flag must be off again after the preformatted block, or lines flushed later would be
    // escaped too.
    EXPECT_FALSE(EscapeFlushedLines);
}

} // namespace
