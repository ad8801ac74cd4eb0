// The record lists on the headless printer: where each kind of list puts its title, heads and
// entries on its grid, the stands four wickets to a page, lists with no entries, and the ranked
// lists' end on paper and their limit of sixty ranked entries.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "competition/state.h"
#include "data/state.h"
#include "data/tables.h"
#include "data/text_field.h"
#include "reports/print/record_lists_print.h"
#include "tests/competition/averages_fixture.h"
#include "tests/competition/record_lists_fixture.h"
#include "tests/reports/print_grid.h"
#include "tests/reports/printed_texts.h"
#include "tests/support/headless.h"

namespace {

using platform::TextAlignment;

constexpr auto kLeft = TextAlignment::Left;
constexpr auto kRight = TextAlignment::Right;
constexpr auto kCentre = TextAlignment::Centre;

// A text of a row: its alignment, its grid column and what it reads.
struct Cell {
    TextAlignment alignment;
    int column;
    const char* text;
};

PrintedPage Row(const PrintGrid& g, int y, const platform::Font& font,
                const std::vector<Cell>& cells) {
    PrintedPage row;
    for (const Cell& cell : cells) {
        row.push_back(Printed(g.x(cell.column), y, cell.text, font, cell.alignment));
    }
    return row;
}

// The first text of each row of the page from the line given down, step apart, while rows have
// texts.
std::vector<std::string> FirstTexts(const PrintedPage& page, int first, int step) {
    std::vector<std::string> texts;
    for (int y = first;; y += step) {
        const PrintedPage row = PrintedRow(page, y);
        if (row.empty()) {
            return texts;
        }
        texts.push_back(row.front().text);
    }
}

class PrintedRecordLists : public ::testing::Test {
  protected:
    void SetUp() override { SetUpRecordListsFixture(); }
};

TEST_F(PrintedRecordLists, EachFixedListStandsOnItsGridWithItsEntriesSpacedAsItsKindIs) {
    const struct {
        FixedList list;
        platform::Size page;
        PrintGrid g;
        const char* document;
        const char* title;
        int titleColumn;
        std::vector<Cell> headsAbove;
        std::vector<Cell> heads;
        int firstEntry, step; // in pixels below the top margin
        std::vector<Cell> entry;
        int entries;
    } cases[] = {
        // A cell height of 100: the entries at 700, 850, 1000.
        {FixedList::HighestInnings,
         {4800, 6600},
         {57, 100, 6, 0},
         "Printing Highest Innings",
         "Highest Innings",
         42,
         {},
         {{kLeft, 20, "Runs"}, {kLeft, 45, "Venue"}},
         700,
         150,
         {{kRight, 23, "452"},
          {kCentre, 24, "-"},
          {kLeft, 25, "7"},
          {kLeft, 30, "NTH vs F&<M>"},
          {kLeft, 45, "Kingsfold Road"}},
         3},
        // Seven quarters apart from line 7.5: 750, 925.
        {FixedList::MostRunsSeries,
         {4800, 9600},
         {57, 100, 6, 0},
         "Printing Runs Series",
         "Most Runs in a Series",
         42,
         {},
         {{kRight, 9, "Runs"},
          {kLeft, 11, "Player"},
          {kRight, 52, "T"},
          {kRight, 56, "I"},
          {kRight, 60, "NO"},
          {kRight, 68, "Avge"},
          {kRight, 73, "HS"},
          {kRight, 77, "100"},
          {kRight, 80, "50"}},
         750,
         175,
         {{kRight, 9, "612"},
          {kLeft, 11, "A Reid"},
          {kLeft, 36, "NTH vs F&<M>"},
          {kRight, 52, "5"},
          {kRight, 56, "9"},
          {kRight, 60, "1"},
          {kRight, 68, "76.50"},
          {kRight, 73, "150"},
          {kRight, 74, "*"},
          {kRight, 77, "3"},
          {kRight, 80, "1"}},
         2},
        // The "5" and "10" a cell and a half above the heads; "wM" a column right of "10".
        {FixedList::MostWicketsSeries,
         {4400, 9600},
         {50, 100, 0, 0},
         "Printing Wickets Series",
         "Most Wickets in a Series",
         44,
         {{kRight, 84, "5"}, {kRight, 87, "10"}},
         {{kRight, 5, "Wkts"},
          {kLeft, 7, "Player"},
          {kRight, 47, "T"},
          {kRight, 54, "O"},
          {kRight, 59, "M"},
          {kRight, 66, "Runs"},
          {kRight, 74, "Avge"},
          {kRight, 80, "Best"},
          {kRight, 84, "wI"},
          {kRight, 88, "wM"}},
         750,
         175,
         {{kRight, 5, "25"},
          {kLeft, 7, "E Park"},
          {kLeft, 32, "NTH vs F&<M>"},
          {kRight, 47, "5"},
          {kRight, 54, "33.2"},
          {kRight, 59, "7"},
          {kRight, 66, "410"},
          {kRight, 74, "16.40"},
          {kRight, 78, "7-"},
          {kLeft, 78, "45"},
          {kRight, 84, "2"},
          {kRight, 87, "1"}},
         2},
        // The totals end two columns left of their head.
        {FixedList::MostDismissalsInnings,
         {4800, 6600},
         {57, 100, 6, 0},
         "Printing Dismissals Innings",
         "Most Dismissals in an Innings",
         42,
         {},
         {{kRight, 10, "Total"},
          {kLeft, 11, "Player"},
          {kRight, 37, "Ct"},
          {kRight, 41, "St"},
          {kLeft, 59, "Venue"}},
         700,
         150,
         {{kRight, 8, "5"},
          {kLeft, 11, "G Ross"},
          {kRight, 37, "4"},
          {kRight, 41, "1"},
          {kLeft, 44, "NTH vs F&<M>"},
          {kLeft, 59, "Vellum Bay Ground"}},
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.document);
        Headless().printedDocuments.clear();
        Headless().printerPage = c.page;
        const PrintGrid& g = c.g;
        ASSERT_TRUE(PrintFixedList(c.list, RecordsTable, TableCounts.records));
        const PrintedPage& page = OnlyPrintedPage(c.document);
        EXPECT_EQ(PrintedRow(page, g.y(1)),
                  PrintedPage{Printed(g.x(c.titleColumn), g.y(1), c.title, g.title(), kCentre)});
        // Nothing but the line above the heads stands a cell and a half above them.
        const int above = g.top + g.h * 7 / 2;
        EXPECT_EQ(PrintedRow(page, above), Row(g, above, g.head(), c.headsAbove));
        EXPECT_EQ(PrintedRow(page, g.y(5)), Row(g, g.y(5), g.head(), c.heads));
        EXPECT_EQ(PrintedRow(page, g.top + c.firstEntry),
                  Row(g, g.top + c.firstEntry, g.body(), c.entry));
        EXPECT_EQ(FirstTexts(page, g.top + c.firstEntry, c.step).size(), std::size_t(c.entries));
        EXPECT_NE(FindPrinted(page, "Quillmont"), nullptr);
    }
}

// 88 by 102 on 4800 by 6600: a running line from the top margin, a cell before each wicket's
// heading, two to its column heads, a cell and a half to its stands, a cell between stands.
TEST_F(PrintedRecordLists, TheStandsArePrintedFourWicketsToAPage) {
    const PrintGrid g{54, 64, 24, 36};
    ASSERT_TRUE(PrintHighestPartnerships(RecordsTable, TableCounts.records));
    ASSERT_EQ(PrintedDocuments().size(), 1u);
    const platform::PrintedDocument& document = PrintedDocuments()[0];
    EXPECT_EQ(document.name, "Printing Highest Partnerships");
    ASSERT_EQ(document.pages.size(), 3u);
    const PrintedPage& first = document.pages[0];
    EXPECT_EQ(
        PrintedRow(first, g.top),
        PrintedPage{Printed(g.x(44), g.top, "Highest Wicket Partnerships", g.title(), kCentre)});
    // The 1st wicket has two stands, the 2nd none, the 3rd one.
    const int half = g.h * 3 / 2;
    const int firstStands = g.top + 5 * g.h + half;
    const struct {
        const char* heading;
        int y;
    } wickets[] = {
        {"1st Wicket", g.top + 3 * g.h},
        {"2nd Wicket", firstStands + 3 * g.h},
        {"3rd Wicket", firstStands + 2 * g.h + 3 * g.h + half + g.h},
        {"4th Wicket", firstStands + 2 * g.h + 3 * g.h + half + g.h + 3 * g.h + half + g.h}};
    for (const auto& wicket : wickets) {
        EXPECT_EQ(PrintedRow(first, wicket.y),
                  PrintedPage{Printed(g.x(44), wicket.y, wicket.heading, g.head(), kCentre)});
        EXPECT_EQ(PrintedRow(first, wicket.y + 2 * g.h),
                  Row(g, wicket.y + 2 * g.h, g.bold(),
                      {{kRight, 5, "Runs"}, {kLeft, 7, "Players"}, {kLeft, 67, "Venue"}}));
    }
    EXPECT_EQ(PrintedRow(first, firstStands), Row(g, firstStands, g.body(),
                                                  {{kRight, 5, "210"},
                                                   {kLeft, 5, "*"},
                                                   {kLeft, 7, "A Reid & B.C. Khan"},
                                                   {kLeft, 52, "NTH vs F&<M>"},
                                                   {kLeft, 67, "Kingsfold Road"}}));
    EXPECT_EQ(PrintedRow(first, firstStands + g.h).front().text, "45");
    // Each page has its footer and title and starts its wickets at the same line.
    const char* const firstHeadings[] = {"1st Wicket", "5th Wicket", "9th Wicket"};
    for (std::size_t page = 0; page < 3; ++page) {
        EXPECT_NE(FindPrinted(document.pages[page], "Quillmont"), nullptr) << page;
        EXPECT_EQ(PrintedRow(document.pages[page], g.top + 3 * g.h).front().text,
                  firstHeadings[page]);
    }
    EXPECT_NE(FindPrinted(document.pages[2], "10th Wicket"), nullptr);
    EXPECT_EQ(FindPrinted(document.pages[2], "11th Wicket"), nullptr);
}

// With no rows a page holds its footer, title and heads; the stands still take three pages with
// every wicket's heading and column heads.
TEST_F(PrintedRecordLists, WithNoRowsAListPrintsItsTitleAndHeadsOnly) {
    ASSERT_TRUE(PrintMostWicketsSeries(RecordsTable, 0));
    EXPECT_EQ(OnlyPrintedPage("Printing Wickets Series").size(), 1u + 1u + 2u + 10u);
    Headless().printedDocuments.clear();
    ASSERT_TRUE(PrintHighestPartnerships(RecordsTable, 0));
    std::vector<std::size_t> texts;
    for (const PrintedPage& page : PrintedDocuments().at(0).pages) {
        texts.push_back(page.size());
    }
    EXPECT_EQ(texts, (std::vector<std::size_t>{2 + 4 * 4, 2 + 4 * 4, 2 + 2 * 4}));
}

// 84 by 100 on 4800 by 6600: the entries from line 7 a cell and a half apart. The printed
// average list ends at the first batsman never out; a rating list passes over a batsman who
// never faced a ball without leaving a gap.
TEST_F(PrintedRecordLists, ARankedListShowsThePlayersItRanksFromLineSeven) {
    const PrintGrid g{57, 66, 6, 0};
    const int first = g.y(7);
    const int step = g.h * 3 / 2;
    ASSERT_TRUE(PrintMostRunsInTests());
    const PrintedPage& runs = OnlyPrintedPage("Printing Runs Tests");
    EXPECT_EQ(PrintedRow(runs, g.y(1)),
              PrintedPage{Printed(g.x(42), g.y(1), "Most Runs in Tests", g.title(), kCentre)});
    EXPECT_EQ(PrintedRow(runs, g.y(5)), Row(g, g.y(5), g.head(),
                                            {{kRight, 13, "Runs"},
                                             {kLeft, 15, "Player"},
                                             {kRight, 45, "T"},
                                             {kRight, 51, "I"},
                                             {kRight, 56, "NO"},
                                             {kRight, 64, "Avge"},
                                             {kRight, 69, "HS"},
                                             {kRight, 74, "100"},
                                             {kRight, 78, "50"}}));
    EXPECT_EQ(PrintedRow(runs, first + step), Row(g, first + step, g.body(),
                                                  {{kRight, 13, "2890"},
                                                   {kLeft, 15, "A Reid"},
                                                   {kRight, 45, "40"},
                                                   {kRight, 51, "70"},
                                                   {kRight, 56, "8"},
                                                   {kRight, 64, "46.61"},
                                                   {kRight, 69, "201"},
                                                   {kRight, 70, "*"},
                                                   {kRight, 74, "7"},
                                                   {kRight, 78, "15"}}));
    // Lowe was never out: no average.
    EXPECT_EQ(PrintedRow(runs, first + 5 * step)[1].text, "Lowe");
    EXPECT_EQ(PrintedRow(runs, first + 5 * step)[5].text, "32");

    Headless().printedDocuments.clear();
    ASSERT_TRUE(PrintHighestAverage());
    const PrintedPage& average = OnlyPrintedPage("Printing Batting Average");
    EXPECT_EQ(FirstTexts(average, first, step),
              (std::vector<std::string>{"57.80", "46.61", "22.50", "12.50", "12.00", "7.89", "5.56",
                                        "4.00"}));
    EXPECT_EQ(FindPrinted(average, "Lowe"), nullptr);

    Headless().printedDocuments.clear();
    ASSERT_TRUE(PrintBattingRatings());
    const PrintedPage& ratings = OnlyPrintedPage("Printing Batting Rating");
    EXPECT_EQ(PrintedRow(ratings, g.y(5)),
              Row(g, g.y(5), g.head(), {{kCentre, 31, "Rating"}, {kLeft, 40, "Player"}}));
    EXPECT_EQ(PrintedRow(ratings, first),
              Row(g, first, g.body(),
                  {{kRight, 30, "612"}, {kLeft, 32, "[+14]"}, {kLeft, 40, "A Reid"}}));
    EXPECT_EQ(PrintedRow(ratings, first + 2 * step),
              Row(g, first + 2 * step, g.body(), {{kRight, 30, "420"}, {kLeft, 40, "J Tate"}}));
    EXPECT_EQ(FindPrinted(ratings, "F Quinn"), nullptr);
}

// Seventy batsmen rated from best to worst, ten of the first sixty without a ball faced:
// the page takes the first sixty ranked entries and shows the fifty who qualify, without gaps.
TEST_F(PrintedRecordLists, APrintedRankedListTakesSixtyRankedEntriesPassedOverOnesIncluded) {
    TableCounts = NumberStructure{70, 1, 1, 1, 1, 0, 0};
    AllocateTables();
    ConstructTables();
    for (int number = 0; number < 70; ++number) {
        PlayerStructure& player = PlayerTable[number];
        SetTextField(player.surname, "Batsman " + std::to_string(number));
        SetBatting(player.career, {5, 8, 1, 200, 60, 0, 0, 1, number % 6 == 1 ? 0 : 300});
        player.battingRating = std::int16_t(900 - number);
    }
    ASSERT_TRUE(PrintBattingRatings());
    const PrintedPage& page = OnlyPrintedPage("Printing Batting Rating");
    const PrintGrid g{57, 66, 6, 0};
    std::vector<std::string> ratings = FirstTexts(page, g.y(7), g.h * 3 / 2);
    ASSERT_EQ(ratings.size(), 50u);
    EXPECT_EQ(ratings.front(), "900");
    EXPECT_EQ(ratings.back(), "841");
    EXPECT_EQ(FindPrinted(page, "Batsman 60"), nullptr);
}

// Seventy players who qualify for every ranked list: each list's page holds sixty of them, and
// the last rows stand clear of the footer and on the page.
TEST_F(PrintedRecordLists, SixtyRankedEntriesFitAboveTheFooter) {
    TableCounts = NumberStructure{70, 1, 1, 1, 1, 0, 0};
    AllocateTables();
    ConstructTables();
    for (int number = 0; number < 70; ++number) {
        PlayerStructure& player = PlayerTable[number];
        SetTextField(player.surname, "Allrounder " + std::to_string(number));
        SetBatting(player.career, {9, 15, 1, 900 - number, 120, 0, 2, 3, 1500, 6, 4, 1});
        SetBowling(player.career, {9, 1800, 40, 800 + number, 30, 6, 40, 1});
        SetPoints(player.career, 9, 5000 - number, 900);
        player.career.fielding.tests = 9;
        player.battingRating = player.highestBattingRating = std::int16_t(800 - number);
        player.bowlingRating = player.highestBowlingRating = std::int16_t(700 - number);
        player.fieldingRating = player.highestFieldingRating = std::int16_t(600 - number);
    }
    const int pageHeight = Headless().printerPage.height;
    for (int list = 0; list <= int(RankedList::EconomyRate); ++list) {
        SCOPED_TRACE(list);
        Headless().printedDocuments.clear();
        ASSERT_TRUE(PrintRankedList(RankedList(list)));
        ASSERT_EQ(PrintedDocuments().size(), 1u);
        const PrintedPage& page = PrintedDocuments().back().pages.at(0);
        std::set<int> rows;
        for (const platform::PrintedText& text : page) {
            if (text.font.weight == 400) {
                rows.insert(text.at.y);
            }
        }
        EXPECT_EQ(rows.size(), 60u);
        EXPECT_EQ(TextsOverTheFooter(page, pageHeight), PrintedPage{});
    }
}

} // namespace
