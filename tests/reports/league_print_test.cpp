// The league table and results grid on the headless printer's page of 4800 by 6600 pixels: the
// table's heads and rows for each venue apart, with run rates or bonus points, and the grid's
// indent, heads and cells.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "competition/state.h"
#include "data/state.h"
#include "data/text_field.h"
#include "reports/print/league_print.h"
#include "tests/competition/league_fixture.h"
#include "tests/reports/print_grid.h"
#include "tests/reports/printed_texts.h"
#include "tests/support/headless.h"

namespace {

using platform::TextAlignment;

constexpr auto kRight = TextAlignment::Right;
constexpr auto kCentre = TextAlignment::Centre;

// 88 columns by 66 lines.
constexpr PrintGrid g{54, 100, 24, 0};
// The rows: two cells and a half below the heads on line 5, a cell and a half apart.
constexpr int kFirstRow = 500 + 250;
constexpr int kRowStep = 150;

// The texts of a row right-aligned at the columns given, in the font given.
PrintedPage RightAt(int y, const platform::Font& font,
                    const std::vector<std::pair<int, const char*>>& texts) {
    PrintedPage row;
    for (const auto& [column, text] : texts) {
        row.push_back(Printed(g.x(column), y, text, font, kRight));
    }
    return row;
}

PrintedPage Concatenated(PrintedPage first, const PrintedPage& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

TEST(PrintedLeague, TheTableShowsEachVenuesRatesOrBonusPointsInColumnsOfTheirOwn) {
    const struct {
        bool playByMail;
        std::vector<std::pair<int, const char*>> heads;
        std::vector<std::pair<int, const char*>> leader;
    } cases[] = {
        // Ashgrove & Co: 250 for 4 and 180 for 9 at home, 100 for 3 and 320 for 8 away.
        {false,
         {{29, "P"},
          {33, "W"},
          {36, "D"},
          {39, "T"},
          {42, "L"},
          {49, "R/W F"},
          {56, "R/W A"},
          {60, "W"},
          {63, "D"},
          {66, "T"},
          {69, "L"},
          {76, "R/W F"},
          {83, "R/W A"},
          {88, "Pts"}},
         {{29, "4"},
          {33, "1"},
          {36, "1"},
          {39, "0"},
          {42, "0"},
          {49, "62.50"},
          {56, "20.00"},
          {60, "1"},
          {63, "0"},
          {66, "0"},
          {69, "1"},
          {76, "33.33"},
          {83, "40.00"},
          {88, "9"}}},
        {true,
         {{29, "P"},
          {33, "W"},
          {36, "D"},
          {39, "T"},
          {42, "L"},
          {48, "Bat"},
          {54, "Bowl"},
          {60, "W"},
          {63, "D"},
          {66, "T"},
          {69, "L"},
          {75, "Bat"},
          {81, "Bowl"},
          {88, "Pts"}},
         {{29, "4"},
          {33, "1"},
          {36, "1"},
          {39, "0"},
          {42, "0"},
          {48, "3"},
          {54, "4"},
          {60, "1"},
          {63, "0"},
          {66, "0"},
          {69, "1"},
          {75, "1"},
          {81, "2"},
          {88, "9"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.playByMail);
        BuildLeagueFixture(c.playByMail);
        ASSERT_TRUE(PrintLeagueTable());
        const PrintedPage& page = OnlyPrintedPage("Printing League Table");
        EXPECT_EQ(PrintedRow(page, g.y(1)),
                  PrintedPage{Printed(g.x(44), g.y(1), "League Table", g.title(), kCentre)});
        EXPECT_EQ(PrintedRow(page, g.y(5)),
                  Concatenated({Printed(g.x(0), g.y(5), "Squad", g.head())},
                               RightAt(g.y(5), g.footer(), c.heads)));
        EXPECT_EQ(PrintedRow(page, kFirstRow),
                  Concatenated({Printed(g.x(0), kFirstRow, "Ashgrove & Co", g.body())},
                               RightAt(kFirstRow, g.body(), c.leader)));
        // Level on points, Cinderfell has played fewer Tests; Dunmore has played none.
        std::vector<std::string> names;
        for (int row = 0; row < 4; ++row) {
            names.push_back(PrintedRow(page, kFirstRow + row * kRowStep).front().text);
        }
        EXPECT_EQ(names, (std::vector<std::string>{"Ashgrove & Co", "Cinderfell", "Brackwater",
                                                   "Dunmore"}));
        EXPECT_EQ(PrintedRow(page, kFirstRow + 3 * kRowStep).size(), 1u);
        Headless().printedDocuments.clear();
    }
    // Brackwater lost no wicket away: no rate for its runs there, but one against.
    BuildLeagueFixture(false);
    ASSERT_TRUE(PrintLeagueTable());
    const PrintedPage brackwater =
        PrintedRow(OnlyPrintedPage("Printing League Table"), kFirstRow + 2 * kRowStep);
    EXPECT_EQ(brackwater.at(brackwater.size() - 2),
              Printed(g.x(83), kFirstRow + 2 * kRowStep, "15.00", g.body(), kRight));
    EXPECT_EQ(brackwater.at(brackwater.size() - 3).at.x, g.x(69));
}

TEST(PrintedLeague, TheResultsGridIsIndentedByItsSquadsWithCellsSixColumnsApart) {
    BuildLeagueFixture(false);
    SetTextField(SquadTable[3].shortName, "DUNM");
    ASSERT_TRUE(PrintLeagueResults());
    const PrintedPage& page = OnlyPrintedPage("Printing League Results");
    EXPECT_EQ(PrintedRow(page, g.y(1)),
              PrintedPage{Printed(g.x(44), g.y(1), "League Results", g.title(), kCentre)});
    // Four squads: the grid stands 18 columns in; a short name of four letters is drawn smaller.
    const int indent = (60 - 6 * 4) * g.w / 2;
    const auto cell = [indent](int slot) { return g.left + indent + (32 + 6 * slot) * g.w; };
    EXPECT_EQ(PrintedRow(page, g.y(5)),
              (PrintedPage{Printed(cell(0), g.y(5), "ASH", g.head(), kCentre),
                           Printed(cell(1), g.y(5), "BRK", g.head(), kCentre),
                           Printed(cell(2), g.y(5), "CIN", g.head(), kCentre),
                           Printed(cell(3), g.y(5), "DUNM", g.footer(), kCentre)}));
    EXPECT_EQ(PrintedRow(page, kFirstRow),
              (PrintedPage{Printed(g.left + indent, kFirstRow, "Ashgrove & Co", g.bold()),
                           Printed(cell(1), kFirstRow, "1 - 0", g.body(), kCentre),
                           Printed(cell(2), kFirstRow, "1 - 0", g.body(), kCentre)}));
    // A drawn Test counts for neither side; a squad that has been at home to nobody has its
    // name alone.
    const int cinderfell = kFirstRow + 2 * kRowStep;
    EXPECT_EQ(PrintedRow(page, cinderfell).back(),
              Printed(cell(3), cinderfell, "0 - 0", g.body(), kCentre));
    EXPECT_EQ(PrintedRow(page, kFirstRow + 3 * kRowStep),
              PrintedPage{Printed(g.left + indent, kFirstRow + 3 * kRowStep, "Dunmore", g.bold())});
}

TEST(PrintedLeague, TenSquadsFillTheGridFromTheLeftMargin) {
    BuildLeagueFixture(false);
    CurrentLeague.squadCount = 10;
    for (int slot = 4; slot < 10; ++slot) {
        CurrentLeague.squad[slot] = std::int16_t(slot % 4);
    }
    ASSERT_TRUE(PrintLeagueResults());
    const PrintedPage& page = OnlyPrintedPage("Printing League Results");
    const PrintedPage heads = PrintedRow(page, g.y(5));
    ASSERT_EQ(heads.size(), 10u);
    EXPECT_EQ(heads.back().at.x, g.x(86));
    EXPECT_EQ(PrintedRow(page, kFirstRow).front().at.x, g.left);
    // The tenth row stands on line 21.
    EXPECT_EQ(PrintedRow(page, g.y(21)).size(), 1u);
}

} // namespace
