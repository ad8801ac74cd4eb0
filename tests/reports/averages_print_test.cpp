// The printed averages on the headless printer's page of 4800 by 6600 pixels: a squad's two
// tables and the series' four, where their titles, heads and rows stand, the rows of players who
// have no figures left out, and the subjects that print nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "competition/averages_source.h"
#include "data/state.h"
#include "reports/print/averages_print.h"
#include "tests/competition/averages_fixture.h"
#include "tests/reports/print_grid.h"
#include "tests/reports/printed_texts.h"
#include "tests/support/headless.h"

namespace {

using platform::TextAlignment;

constexpr auto kRight = TextAlignment::Right;
constexpr auto kCentre = TextAlignment::Centre;

// 85 columns by 72 lines, and by 96 lines, on 4800 by 6600.
constexpr PrintGrid kSquadPage{56, 91, 20, 24};
// The numbers are the cell's width and height, then the left and top margins. 85 cells of 56 make
// 4760 and leave 20 on either side of 4800; 96 lines of 68 make 6528 and leave 36 above and below
// in 6600.
constexpr PrintGrid kSeriesPage{56, 68, 20, 36};

class PrintedAverages : public ::testing::Test {
  protected:
    void SetUp() override { SetUpAveragesSquads(); }

    // The names of the rows below a table's heads, from the first row's y, h apart.
    static std::vector<std::string> RowNames(const PrintedPage& page, int first, int h, int count) {
        // Takes the first text of each row as the player's name and gives an empty string for a
        // row with nothing on it. A caller can therefore ask for one row more than it expects and
        // see that the table ends there.
        std::vector<std::string> names;
        for (int row = 0; row < count; ++row) {
            const PrintedPage texts = PrintedRow(page, first + row * h);
            names.push_back(texts.empty() ? std::string() : texts.front().text);
        }
        return names;
    }
};

TEST_F(PrintedAverages, ASquadsBattingTableThenItsBowlingTableTwoLinesBelow) {
    ASSERT_TRUE(PrintSquadAverages(0, kSeriesAverages));
    const PrintedPage& page = OnlyPrintedPage("Printing Squad Averages");
    const PrintGrid& g = kSquadPage;
    const int title = g.y(3);
    EXPECT_EQ(*FindPrinted(page, "Series Batting Averages - Northland"),
              Printed(g.x(43), title, "Series Batting Averages - Northland", g.head(), kCentre));
    const int heads = title + 2 * g.h;
    PrintedPage expectedHeads = {Printed(g.x(2), heads, "Player", g.bold())};
    // The figures' heads are right-aligned on the columns where the figures below them end: "Runs"
    // and Khan's 180 both end at column 50.
    const struct {
        const char* text;
        int column;
    } battingHeads[] = {{"T", 31},  {"I", 37},   {"NO", 42}, {"Runs", 50}, {"Avge", 58},
                        {"HS", 64}, {"100", 69}, {"50", 73}, {"Ct", 79},   {"St", 83}};
    for (const auto& head : battingHeads) {
        expectedHeads.push_back(Printed(g.x(head.column), heads, head.text, g.bold(), kRight));
    }
    // The whole row is compared, so a head too many, missing or out of order fails as well as a
    // misplaced one.
    EXPECT_EQ(PrintedRow(page, heads), expectedHeads);
    // Rows one line apart from a line and a half below the heads, best average first; Park faced
    // no ball and has no row, and no gap either.
    const int first = heads + g.h * 3 / 2;
    // Six names are expected and the seventh row must be empty.
    EXPECT_EQ(
        RowNames(page, first, g.h, 7),
        (std::vector<std::string>{"Reid", "F Quinn", "Khan", "Ross (wk)", "Lowe", "Moss", ""}));
    const int khan = first + 2 * g.h;
    // Khan's average is 180 runs over 4 completed innings, 45.00. The star is a text of its own
    // that ends at column 65, one past the score's 64, so scores with and without it line up on
    // their last digit.
    EXPECT_EQ(PrintedRow(page, khan),
              (PrintedPage{Printed(g.x(2), khan, "Khan", g.body()),
                           Printed(g.x(31), khan, "3", g.body(), kRight),
                           Printed(g.x(37), khan, "4", g.body(), kRight),
                           Printed(g.x(42), khan, "0", g.body(), kRight),
                           Printed(g.x(50), khan, "180", g.body(), kRight),
                           Printed(g.x(58), khan, "45.00", g.body(), kRight),
                           Printed(g.x(64), khan, "45", g.body(), kRight),
                           Printed(g.x(65), khan, "*", g.body(), kRight),
                           Printed(g.x(69), khan, "0", g.body(), kRight),
                           Printed(g.x(73), khan, "0", g.body(), kRight),
                           Printed(g.x(79), khan, "1", g.body(), kRight),
                           Printed(g.x(83), khan, "0", g.body(), kRight)}));
    // A batsman never out has no average: the runs are followed by the highest score.
    const int lowe = first + 4 * g.h;
    EXPECT_EQ(PrintedRow(page, lowe)[4], Printed(g.x(50), lowe, "30", g.body(), kRight));
    EXPECT_EQ(PrintedRow(page, lowe)[5], Printed(g.x(64), lowe, "20", g.body(), kRight));

    // Six batting rows end one line above first + 6 * g.h, and two further lines lead to the
    // bowling title. A player more or fewer in the batting table moves everything from here on.
    const int bowling = first + 6 * g.h + 2 * g.h;
    EXPECT_EQ(*FindPrinted(page, "Series Bowling Averages - Northland"),
              Printed(g.x(43), bowling, "Series Bowling Averages - Northland", g.head(), kCentre));
    // The 5 and the 10 have a line to themselves above the other heads, over columns 81 and 84.
    // The heads follow one line lower, which puts them two lines below the title as in the batting
    // table.
    EXPECT_EQ(PrintedRow(page, bowling + g.h),
              (PrintedPage{Printed(g.x(81), bowling + g.h, "5", g.bold(), kRight),
                           Printed(g.x(84), bowling + g.h, "10", g.bold(), kRight)}));
    // The bowling table's names begin at column 1, one column left of the batting table's. Only
    // the first and last heads are checked, to fix both ends of the row.
    EXPECT_EQ(PrintedRow(page, bowling + 2 * g.h).front(),
              Printed(g.x(1), bowling + 2 * g.h, "Player", g.bold()));
    EXPECT_EQ(PrintedRow(page, bowling + 2 * g.h).back(),
              Printed(g.x(84), bowling + 2 * g.h, "wM", g.bold(), kRight));
    const int khanBowling = bowling + 2 * g.h + g.h * 3 / 2;
    // Park, who has no batting row, does have one here, while Reid and Ross have none: each table
    // chooses its own players.
    EXPECT_EQ(RowNames(page, khanBowling, g.h, 6),
              (std::vector<std::string>{"Khan", "F Quinn", "Park", "Lowe", "Moss", ""}));
    // 100 balls are 16 overs and 4 balls, written 16.4, and 37 runs for 5 wickets average 7.40.
    // The best bowling is two texts that meet at column 74, "5-" ending there and "37" beginning
    // there, so the dashes stand under one another whatever the digits.
    EXPECT_EQ(PrintedRow(page, khanBowling),
              (PrintedPage{Printed(g.x(1), khanBowling, "Khan", g.body()),
                           Printed(g.x(30), khanBowling, "3", g.body(), kRight),
                           Printed(g.x(39), khanBowling, "16.4", g.body(), kRight),
                           Printed(g.x(46), khanBowling, "2", g.body(), kRight),
                           Printed(g.x(55), khanBowling, "37", g.body(), kRight),
                           Printed(g.x(61), khanBowling, "5", g.body(), kRight),
                           Printed(g.x(69), khanBowling, "7.40", g.body(), kRight),
                           Printed(g.x(74), khanBowling, "5-", g.body(), kRight),
                           Printed(g.x(74), khanBowling, "37", g.body()),
                           Printed(g.x(81), khanBowling, "1", g.body(), kRight),
                           Printed(g.x(84), khanBowling, "0", g.body(), kRight)}));
    // The footer is on the page besides the two tables.
    EXPECT_NE(FindPrinted(page, "Quillmont"), nullptr);
}

TEST_F(PrintedAverages, TheSeriesTablesFollowOneAnotherTwoLinesApart) {
    ASSERT_TRUE(PrintSeriesAverages(CurrentSeries));
    const PrintedPage& page = OnlyPrintedPage("Printing Series Averages");
    const PrintGrid& g = kSeriesPage;
    // Title, heads two lines below, rows from a line and a half further, the next title two
    // lines below the last row's successor.
    const int rowStart = 2 * g.h + g.h * 3 / 2;
    const int homeBatting = g.top;
    // The factors 6, 3 and 5 in these sums are the rows of the first three tables, so they follow
    // the fixture's players. With h 68 and rowStart 136 + 102 = 238, the titles stand at 36, 818,
    // 1396 and 2110.
    const int awayBatting = homeBatting + rowStart + 6 * g.h + 2 * g.h;
    const int homeBowling = awayBatting + rowStart + 3 * g.h + 2 * g.h;
    const int awayBowling = homeBowling + rowStart + 5 * g.h + 2 * g.h;
    const struct {
        const char* title;
        int y;
    } titles[] = {{"Series Batting Averages - Northland", homeBatting},
                  {"Series Batting Averages - Fen & <Marsh>", awayBatting},
                  {"Series Bowling Averages - Northland", homeBowling},
                  {"Series Bowling Averages - Fen & <Marsh>", awayBowling}};
    for (const auto& title : titles) {
        EXPECT_EQ(*FindPrinted(page, title.title),
                  Printed(g.x(43), title.y, title.title, g.head(), kCentre));
    }
    // Paper takes the names as they are, with ampersand, quotes and brackets and no HTML escapes.
    EXPECT_EQ(RowNames(page, awayBowling + rowStart, g.h, 3),
              (std::vector<std::string>{"Tate & Son", "\"Kit\" <Underwood>", "Vance"}));
}

TEST_F(PrintedAverages, NoSquadPrintsNoJobAndASquadOutsideTheLeagueOnlyItsFooter) {
    // 65535 stands for no squad. The call returns false before a job begins and shows no message
    // box.
    EXPECT_FALSE(PrintSquadAverages(65535, kCareerAverages));
    EXPECT_TRUE(PrintedDocuments().empty());
    EXPECT_TRUE(Headless().shownBoxes.empty());

    SetUpAveragesLeague();
    // A squad that is in the tables but not in the league still counts as printed: the call
    // returns true and the page has the footer as its single text.
    ASSERT_TRUE(PrintSquadAverages(kUnusedSquad, kLeagueAverages));
    const PrintedPage& page = OnlyPrintedPage("Printing Squad Averages");
    ASSERT_EQ(page.size(), 1u);
    EXPECT_EQ(page[0].text, "Quillmont");
}

} // namespace
