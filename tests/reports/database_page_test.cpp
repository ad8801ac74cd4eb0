// The database page: its layout against a golden file, its bars and stars, and what the command
// says when the page was or was not written.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "reports/html/database_html.h"
#include "reports/html/html_page.h"
#include "reports/state.h"
#include "shell/menu_commands.h"
#include "tests/reports/sites_fixture.h"
#include "tests/support/fixtures.h"
#include "tests/support/headless.h"
#include "tests/support/temp_folder.h"

namespace {

class DatabasePage : public ::testing::Test {
  protected:
    // The folder member is constructed before SetUp runs, so its path can be handed to the tables
    // here.
    void SetUp() override { BuildSiteTables(folder.path().c_str()); }

    TempFolder folder;
};

TEST_F(DatabasePage, TheCommandListsEveryNamedSquadWithItsPlayersAndGrounds) {
    // Runs the report through its menu command rather than calling the writer, so the link between
    // command and page is tested too.
    DispatchMenuCommand(1906, 0);
    // The expected page is put together from two golden files, the head and the body.
    EXPECT_EQ(ReadFileBytes(folder / "data.htm"),
              ReadFileBytes(FixturePath("reports/html_head.txt")) +
                  ReadFileBytes(FixturePath("reports/database_page.htm")));
    ASSERT_EQ(Headless().shownBoxes.size(), 1u);
    EXPECT_EQ(Headless().shownBoxes[0].text,
              "Player, Squad & Ground Databases have been written to DATA.HTM.");
    EXPECT_EQ(Headless().shownBoxes[0].title, "Quillmont - HTML Databases");
}

TEST_F(DatabasePage, APageThatCannotBeWrittenIsNamedInsteadOfAnnounced) {
    // A folder that already bears the page's name makes opening the file fail without any change
    // of permissions.
    std::filesystem::create_directory(folder / "data.htm");
    EXPECT_FALSE(WriteDatabaseHtml());
    ASSERT_EQ(Headless().shownBoxes.size(), 1u);
    EXPECT_EQ(Headless().shownBoxes[0].text,
              "Unable to write the file " + (folder / "data.htm").string() + ".");
    EXPECT_EQ(Headless().shownBoxes[0].title, "Quillmont - Error");
    // After a failed opening no output file may be left set.
    EXPECT_EQ(OutputFile, nullptr);
}

TEST(DatabasePageCells, BarsAndStarsStayWithinTheirPositions) {
    const std::string bar = "    <td align=\"left\" nowrap><font face=\"Courier\">";
    const std::string end = "</font>\n";
    const std::string gap = "&nbsp;";
    auto gaps = [&](int n) {
        std::string text;
        for (int i = 0; i < n; ++i) {
            text += gap;
        }
        return text;
    };
    // The bar has five places on each side of the "|": -3 is two gaps and three dashes, and -7 is
    // cut to five dashes. The stars have a limit of their own, so 9 gives nine stars beside a bar
    // of five, 20 gives fifteen, and zero or less gives none.
    const struct {
        int value;
        std::string bar, stars;
    } cases[] = {
        {-7, "-----|" + gaps(5), ""},
        {-3, gaps(2) + "---|" + gaps(5), ""},
        {0, gaps(5) + "|" + gaps(5), ""},
        {2, gaps(5) + "|++" + gaps(3), "**"},
        {5, gaps(5) + "|+++++", "*****"},
        {9, gaps(5) + "|+++++", "*********"},
        {20, gaps(5) + "|+++++", std::string(15, '*')},
    };
    TempFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const std::filesystem::path page = folder / "cells.htm";
        ASSERT_EQ(OpenNamedHtmlPage(page), 1);
        // The position just after opening is the length of the page's head, which is later cut off
        // so that only the cells are compared.
        const long head = std::ftell(OutputFile);
        std::string scratch;
        WriteHtmlBarCell(scratch, c.value);
        WriteHtmlStarsCell(scratch, c.value);
        CloseHtmlPage();
        // Read after the page is closed, when all buffered output has reached the file.
        const std::string written = ReadFileBytes(page).substr(std::size_t(head));
        // Closing the page adds an ending that starts with the rule, so the text is cut there.
        // Both cells open with the same markup.
        EXPECT_EQ(written.substr(0, written.find("<hr>")), bar + c.bar + end + bar + c.stars + end);
    }
}

} // namespace
