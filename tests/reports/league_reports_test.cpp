// The league table, the results grid and the fixtures as text and HTML, against golden files;
// and the order of the table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "competition/league_table.h"
#include "competition/state.h"
#include "data/state.h"
#include "data/text_field.h"
#include "platform/desktop.h"
#include "reports/html/html_page.h"
#include "reports/html/league_html.h"
#include "reports/state.h"
#include "reports/text/league_text.h"
#include "reports/text/line_output.h"
#include "tests/competition/league_fixture.h"
#include "tests/support/fixtures.h"
#include "tests/support/headless.h"
#include "tests/support/temp_folder.h"

namespace {

// Compares what the league writers put into a file with stored golden bytes, and checks the order
// of the table and the source of its squad names. The golden tests fill the global league with
// BuildLeagueFixture first, then pass a writer to Written, which opens a file, runs the writer and
// returns the bytes for comparison with Golden. The order test writes no file: it sets rows in
// CurrentLeague, runs ComputeLeagueTable and reads the result from SortIndex. The league, the
// options and the output file are globals, so the set-up has to come before the call it is meant
// for.
std::string Golden(const std::string& name) {
    return ReadFileBytes(FixturePath("reports/" + name));
}

class LeagueReports : public ::testing::Test {
  protected:
    // The writers take no arguments and find their target in the global output file, so it is
    // opened before the call and closed before the bytes are read back. A failed open is an EXPECT
    // because gtest's ASSERT cannot be used in a function that returns a value.
    std::string Written(void (*write)()) {
        const std::filesystem::path path = folder / "written";
        EXPECT_EQ(OpenOutputFileNamed(path), 1);
        write();
        CloseOutputFile();
        return ReadFileBytes(path);
    }

    TempFolder folder;
};

TEST_F(LeagueReports, TheTableOfALeagueOfSeriesAsTextAndHtml) {
    BuildLeagueFixture(false);
    EXPECT_EQ(Written(WriteLeagueTableText), Golden("league_table.txt"));
    EXPECT_EQ(Written(WriteLeagueTableHtml), Golden("league_table.htm"));
    // The order is computed under the sorting cursor, the arrow shown after it.
    const std::vector<platform::CursorShape> cursors = Headless().cursorShapes;
    // Without this guard a shorter list would make the unsigned index below wrap around.
    ASSERT_GE(cursors.size(), 2u);
    // Looking at the last two entries leaves out whatever cursors were set earlier in the test.
    EXPECT_EQ(cursors[cursors.size() - 2], platform::CursorShape::Sorting);
    EXPECT_EQ(cursors.back(), platform::CursorShape::Arrow);
}

TEST_F(LeagueReports, TheTableOfAPlayByMailLeagueShowsBonusPoints) {
    BuildLeagueFixture(true);
    EXPECT_EQ(Written(WriteLeagueTableText), Golden("league_table_pbm.txt"));
}

TEST_F(LeagueReports, TheResultsGridAsTextPlainHtmlAndLinkedHtml) {
    BuildLeagueFixture(false);
    EXPECT_EQ(Written(WriteLeagueResultsText), Golden("league_results.txt"));
    EXPECT_EQ(Written(WriteLeagueResultsHtml), Golden("league_results.htm"));
    EXPECT_EQ(Written(WriteLinkedLeagueResultsHtml), Golden("league_results_linked.htm"));
}

TEST_F(LeagueReports, TheFixturesOfEveryRoundWithTheResultsSoFar) {
    BuildLeagueFixture(false);
    EXPECT_EQ(Written(WriteLeagueFixturesHtml), Golden("league_fixtures.htm"));
    // Assigned rather than or-ed in, so no other output option is set for the extended page.
    Options.outputBits = kExtendedLeagueHtml;
    EXPECT_EQ(Written(WriteLeagueFixturesHtml), Golden("league_fixtures_extended.htm"));
    BuildLeagueFixture(true);
    EXPECT_EQ(Written(WriteLeagueFixturesHtml), Golden("league_fixtures_pbm.htm"));
}

// The grid's margin shrinks with the squads and goes below nothing for ten; the cells stay five
// columns apart.
TEST_F(LeagueReports, TheResultsGridOfTenSquadsStartsItsCellsAtColumnThirty) {
    BuildLeagueFixture(false);
    CurrentLeague.squadCount = 10;
    // The six added slots repeat the four squads of the fixture: slot 4 is squad 0 again and slot
    // 9 is squad 1, which is why the heads expected below end in ASH and BRK.
    for (int slot = 4; slot < 10; ++slot) {
        CurrentLeague.squad[slot] = std::int16_t(slot % 4);
    }
    const std::string text = Written(WriteLeagueResultsText);
    // The inner find stops at the end of the first line and the outer one at the end of the
    // second, so the heads are taken from the third line on.
    const std::string heads = text.substr(text.find('\n', text.find('\n') + 1) + 1);
    EXPECT_EQ(heads.substr(0, heads.find('\n')),
              std::string(29, ' ') + "ASH  BRK  CIN  DUN  ASH  BRK  CIN  DUN  ASH  BRK");
    // The name has 13 letters and 21 blanks follow, so the first result starts at offset 34, five
    // behind the first head at 29: the squad's own cell stays blank. The line break right after
    // the second result shows that no blanks trail the row.
    EXPECT_NE(text.find("\nAshgrove & Co" + std::string(21, ' ') + "1-0  1-0\n"),
              std::string::npos);
}

struct OrderCase {
    const char* name;
    // Per slot: points, played, runs scored, wickets lost, runs conceded, wickets taken.
    std::vector<std::vector<int>> rows;
    // The slots from first place to last, so {1, 0} puts the second row on top.
    std::vector<int> order;
};

// The expected orders fit a net rate of runs scored per wicket lost less runs conceded per wicket
// taken. In the second case slot 0 has 200/10 - 300/10 = -10 and slot 1 has +10, so slot 1 leads.
// With no wicket lost, 150 runs count as 150, and 150 - 200/2 = 50 beats 400/4 - 200/2 = 0.
TEST(LeagueTableOrder, PointsThenFewerMatchesThenNetRunRate) {
    const OrderCase cases[] = {
        {"more points first", {{3, 2, 100, 10, 300, 5}, {6, 2, 100, 10, 100, 10}}, {1, 0}},
        {"level on points: the better net rate",
         {{6, 2, 200, 10, 300, 10}, {6, 2, 300, 10, 200, 10}},
         {1, 0}},
        {"level on points: fewer matches, but some, before a better rate",
         {{6, 3, 400, 10, 100, 10}, {6, 2, 200, 10, 300, 10}},
         {1, 0}},
        {"a squad that has played nothing is ranked by its rate",
         {{0, 1, 100, 10, 300, 10}, {0, 0, 0, 0, 0, 0}},
         {1, 0}},
        {"no wicket lost: the rate is the runs",
         {{6, 2, 150, 0, 200, 2}, {6, 2, 400, 4, 200, 2}},
         {0, 1}},
        {"three level: fewer matches first, then the rates",
         {{4, 3, 300, 10, 300, 10}, {4, 3, 500, 10, 300, 10}, {4, 2, 100, 10, 500, 10}},
         {2, 1, 0}},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an initialised league, so rows of a longer or earlier case do not
        // reach into this one.
        InitLeagueStructure(CurrentLeague);
        CurrentLeague.squadCount = std::int16_t(c.rows.size());
        for (std::size_t slot = 0; slot < c.rows.size(); ++slot) {
            LeagueTableRow& row = CurrentLeague.table[slot];
            row.points = std::uint16_t(c.rows[slot][0]);
            row.played = std::uint16_t(c.rows[slot][1]);
            // The figures are split between the venues on purpose: runs scored stand at home but
            // wickets lost away. The expected order comes out only if the rate adds both venues
            // before dividing.
            row.home.runsScored = c.rows[slot][2];
            row.away.wicketsLost = c.rows[slot][3];
            row.away.runsConceded = c.rows[slot][4];
            row.home.wicketsTaken = c.rows[slot][5];
        }
        ComputeLeagueTable();
        // SortIndex is read just as far as the case has squads; entries behind that are not part
        // of the result.
        const std::vector<int> order(SortIndex.begin(), SortIndex.begin() + c.rows.size());
        EXPECT_EQ(order, c.order);
    }
}

// While the league is shown from its series' own copies the names are theirs; in a play-by-mail
// league only for a squad that has played all its Tests.
TEST(LeagueSquadNames, FromTheSeriesCopiesOnceTheLeagueIsShownFromThem) {
    BuildLeagueFixture(true);
    SetTextField(LeagueSeriesGrid[1].squadCopy[0].name, "Old Ashgrove");
    SetTextField(LeagueSeriesGrid[10].squadCopy[0].name, "Old Brackwater");
    SetTextField(LeagueSeriesGrid[10].squadCopy[0].shortName, "OBR");
    // The copies are already renamed here, but the flag that selects them is not yet set.
    EXPECT_EQ(LeagueTableSquadName(0), "Ashgrove & Co");
    Current.useSeriesCopies = 1;
    // Six played makes squad 1 complete in the table, while squad 0 is left short of its Tests and
    // keeps its league name there.
    CurrentLeague.table[1].played = 6;
    EXPECT_EQ(LeagueTableSquadName(0), "Ashgrove & Co");
    EXPECT_EQ(LeagueTableSquadName(1), "Old Brackwater");
    // The results grid takes the copy's name even for squad 0, which the table still shows under
    // its league name.
    EXPECT_EQ(LeagueResultsSquadName(0), "Old Ashgrove");
    EXPECT_EQ(LeagueResultsShortName(1), "OBR");
}

} // namespace
