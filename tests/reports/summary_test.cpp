// The summaries of a Test and of a series as text and HTML: golden files for the layouts, and
// tables for who is named, how an innings ended and how the series stands.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data/state.h"
#include "data/text_field.h"
#include "reports/html/summary_html.h"
#include "reports/state.h"
#include "reports/text/line_output.h"
#include "reports/text/summary_text.h"
#include "reports/text/test_summary_lines.h"
#include "tests/reports/scorecard_fixture.h"
#include "tests/support/fixtures.h"
#include "tests/support/temp_folder.h"

namespace {

// Each test starts from the same scorecard series. The tests write a summary through Written and
// compare it with a golden file or search it, or they ask for one line directly after changing the
// series in place. Changes to CurrentSeries need no undoing, because SetUp builds it again.
class Summary : public ::testing::Test {
  protected:
    void SetUp() override {
        SetUpScorecardSeries();
        Current.striker = 4;
        Current.bowler = 9;
        // The copy is taken last. A field of Current set after it would look like a change made by
        // a writer.
        entryState = Current;
    }

    // The parameter is a plain function pointer, so a lambda passed here cannot capture anything.
    // A writer that takes an argument is wrapped in a lambda that names the value itself.
    std::string Written(void (*write)()) {
        const std::filesystem::path path = folder / "written.txt";
        EXPECT_EQ(OpenOutputFileNamed(path), 1);
        write();
        // Closing comes before reading, because output still held in the stream's buffer would be
        // missing from the bytes read back.
        CloseOutputFile();
        return ReadFileBytes(path);
    }

    static std::string Golden(const char* name) {
        return ReadFileBytes(FixturePath(std::string("reports/") + name));
    }

    // The writers walk the series with cursors of their own.
    void ExpectStateOfPlayUntouched() const {
        // Comparing the bytes covers the whole structure, so a field added to it later is checked
        // without a change here.
        EXPECT_EQ(std::memcmp(&Current, &entryState, sizeof Current), 0);
        // The two pointers are not part of Current and need checks of their own. The fixture
        // leaves play in the fourth innings of the first Test, at index 3.
        EXPECT_EQ(CurrentTest, &CurrentSeries.tests[0]);
        EXPECT_EQ(CurrentInnings, &CurrentSeries.tests[0].innings[3]);
    }

    // A fresh innings of the finished Test for the performers' cases.
    static InningsStructure& FreshInnings() {
        InningsStructure& innings = CurrentSeries.tests[0].innings[0];
        // The reset comes first. It clears the figures the fixture gave this innings, and it would
        // also wipe the fields set below if it came after them.
        InitInningsStructure(innings);
        innings.battingSide = 0;
        innings.fieldingSide = 1;
        innings.state = kInningsInProgress;
        innings.balls = 60;
        // The reference is into CurrentSeries, so the batsmen and bowlers a test adds are seen by
        // the line functions, which are given the same series.
        return innings;
    }

    TempFolder folder;
    CurrentStructure entryState{};
};

TEST_F(Summary, TheTestSummaryGivesEachInningsItsPerformers) {
    EXPECT_EQ(Written([] { WriteTestSummaryText(0); }), Golden("test_summary.txt"));
    ExpectStateOfPlayUntouched();
}

TEST_F(Summary, TheSeriesSummaryHasEveryBegunTestTheStandingAndTheAverages) {
    EXPECT_EQ(Written(WriteSeriesSummaryText), Golden("series_summary.txt"));
    ExpectStateOfPlayUntouched();
}

TEST_F(Summary, TheSeriesPageEscapesTheNamesOfTheRecords) {
    EXPECT_EQ(Written(WriteSeriesSummaryHtml), Golden("series_summary.htm"));
    ExpectStateOfPlayUntouched();
}

TEST_F(Summary, TheExtendedSeriesPageLinksEachBegunTestToItsScorecard) {
    EXPECT_EQ(Written(WriteExtendedSeriesSummaryHtml), Golden("series_summary_extended.htm"));
    ExpectStateOfPlayUntouched();
}

// A series of one Test has neither the links nor the averages on the extended page; the plain
// page has the averages.
TEST_F(Summary, TheExtendedPageOfASingleTestHasNoLinksAndNoAverages) {
    CurrentSeries.testCount = 1;
    const std::string extended = Written(WriteExtendedSeriesSummaryHtml);
    // Looking for the bare attribute name catches a link to anything, not just one to a scorecard.
    EXPECT_EQ(extended.find("href"), std::string::npos) << extended;
    EXPECT_EQ(extended.find("averages1"), std::string::npos) << extended;
    // The Test's own anchor must still be there. Without this check an empty page would pass the
    // two searches above.
    EXPECT_NE(extended.find("<a name=\"test1\"></a>"), std::string::npos) << extended;
    EXPECT_NE(Written(WriteSeriesSummaryHtml).find("<a name=\"averages1\"></a>"),
              std::string::npos);
}

// A one-off Test carries its own number in every form of the series summary.
TEST_F(Summary, AOneOffTestIsNamedByItsNumberInEverySummary) {
    CurrentSeries.testCount = 1;
    // The number counts from nought, so 3 is shown as "4th".
    CurrentSeries.oneOffTestNumber = 3;
    const struct {
        const char* name;
        void (*write)();
        const char* heading;
    } forms[] = {
        {"text", WriteSeriesSummaryText, "4th Test played at "},
        {"page", WriteSeriesSummaryHtml, "4th Test played at "},
        {"extended page", WriteExtendedSeriesSummaryHtml, "4th Test - Played at "},
    };
    for (const auto& form : forms) {
        SCOPED_TRACE(form.name);
        const std::string written = Written(form.write);
        // The Test still sits at index 0 of the series. A writer that took the number from the
        // index would print "1st Test", which the second search rules out.
        EXPECT_NE(written.find(form.heading), std::string::npos) << written;
        EXPECT_EQ(written.find("1st Test"), std::string::npos) << written;
    }
    ExpectStateOfPlayUntouched();
}

// One batsman of a case. Positions count from nought and pick the name: for the batting side 0 is
// Ashdown and 8 is Ingram.
struct Performer {
    int position;
    int runs;
    int howOut;
};

// One bowler of a case, with the wickets before the runs as in the printed figures. SetBowler
// takes the runs first, so the call below swaps them.
struct Bowling {
    int position;
    int wickets;
    int runs;
};

// A case lists only the players who did something. The rest of the innings stays as the reset left
// it. The expected line keeps its two leading spaces even when nobody is named.
struct PerformersCase {
    const char* name;
    std::vector<Performer> batsmen;
    std::vector<Bowling> bowlers;
    const char* line;
};

TEST_F(Summary, TheLeadingBatsmenAndBowlersAreNamedWhenTheyDidEnough) {
    // At most two batsmen and two bowlers are named. A batsman who is out needs 20 runs, while one
    // not out needs only to have scored. The leaders are picked before this test is made, so a man
    // who is out on 15 uses up a place and is then left out, and nobody replaces him.
    const PerformersCase cases[] = {
        {"19 out is not named, 19 not out is",
         {{0, 19, kBowled}, {1, 19, kNotOut}},
         {},
         "  Bellamy 19*"},
        {"0 not out is not named", {{0, 0, kNotOut}}, {}, "  "},
        {"20 out is named", {{0, 20, kCaught}, {1, 5, kNotOut}}, {}, "  Ashdown 20, Bellamy 5*"},
        {"of 15 out and 15 not out the out batsman leads and is not named",
         {{3, 15, kNotOut}, {6, 15, kLbw}},
         {},
         "  Dunmore 15*"},
        {"three on the same runs leave the passes' order",
         {{2, 30, kBowled}, {4, 30, kBowled}, {8, 30, kBowled}},
         {{2, 1, 20}, {5, 1, 20}, {9, 1, 20}},
         "  Ingram 30, Eastwood 30, Nutley 1-20, Upton 1-20"},
        {"more wickets lead, then fewer runs conceded",
         {},
         {{1, 2, 30}, {7, 2, 30}, {4, 2, 29}, {10, 3, 80}},
         "  Vickers 3-80, Pryor 2-29"},
        {"a bowler without a wicket is not named", {}, {{0, 0, 10}}, "  "},
    };
    // Equal figures do not simply follow the batting order. Of three batsmen on 30 at positions 2,
    // 4 and 8, those at 8 and 4 are named in that order. Of three bowlers on 1-20 at 2, 5 and 9,
    // those at 2 and 9 are named.
    for (const PerformersCase& performers : cases) {
        SCOPED_TRACE(performers.name);
        // The innings is reset for each case, or the players of the case before would still be
        // among the leaders.
        InningsStructure& innings = FreshInnings();
        for (const Performer& batsman : performers.batsmen) {
            SetBatsman(innings, batsman.position, batsman.runs, batsman.howOut, 255, 255);
        }
        for (const Bowling& bowler : performers.bowlers) {
            SetBowler(innings, bowler.position, 60, 0, bowler.runs, bowler.wickets);
        }
        EXPECT_EQ(PerformersLine(CurrentSeries, CurrentSeries.tests[0], 0), performers.line);
    }
}

TEST_F(Summary, EqualFiguresAreOrderedByTheElevenPasses) {
    InningsStructure& innings = FreshInnings();
    // Position 4 took as many wickets but conceded 31, so he falls behind the two on 30. Positions
    // 1 and 7 are level on both figures, and only the passes decide that 1 comes first.
    for (const int position : {1, 7, 4}) {
        SetBowler(innings, position, 60, 0, position == 4 ? 31 : 30, 2);
    }
    EXPECT_EQ(PerformersLine(CurrentSeries, CurrentSeries.tests[0], 0),
              "  Moss 2-30, Saltash 2-30");
}

// The index picks one of the four innings of the finished Test. Its runs are not part of the case
// and stay as the fixture set them: 261, 170 and 8.
struct InningsCase {
    int index;
    int state;
    int wickets;
    const char* line;
};

TEST_F(Summary, TheInningsLineSaysHowTheInningsEnded) {
    const InningsCase cases[] = {
        {0, kInningsEnded, 6, " Marsh & Fen 1st Innings 261 all out"},
        {0, kInningsDeclared, 7, " Marsh & Fen 1st Innings 261 for 7 dec."},
        {0, kInningsTestDecided, 10, " Marsh & Fen 1st Innings 261 all out"},
        {0, kInningsInProgress, 3, " Marsh & Fen 1st Innings 261 for 3"},
        {2, kInningsEnded, 10, " Tarn \"Select\" <XI> 2nd Innings Following On 170 all out"},
        {3, kInningsTestDecided, 0, " Marsh & Fen 2nd Innings 8 for 0"},
    };
    TestStructure& test = CurrentSeries.tests[0];
    // The state is looked at as well as the wickets. An ended innings is "all out" even with 6
    // wickets down. One cut short when the Test was decided is "all out" only with 10 down, and
    // otherwise gives its wickets, as in "8 for 0".
    for (const InningsCase& shown : cases) {
        SCOPED_TRACE(shown.line);
        test.innings[shown.index].state = std::uint16_t(shown.state);
        test.innings[shown.index].wickets = std::uint8_t(shown.wickets);
        EXPECT_EQ(InningsSummaryLine(CurrentSeries, test, shown.index), shown.line);
    }
}

// Won and lost are counted from the side the line is about, whose name comes first in it.
struct StandingCase {
    int won;
    int lost;
    const char* lastStatus;
    const char* line;
};

TEST_F(Summary, TheSeriesLineSaysHowTheSeriesStands) {
    const StandingCase cases[] = {
        {2, 1, "Marsh & Fen won by 4 runs.", "Marsh & Fen won the series 2 - 1."},
        {1, 1, "Match Drawn.", "Marsh & Fen drew the series 1 - 1."},
        {1, 2, "Tarn won by 2 wickets.", "Marsh & Fen lost the series 2 - 1."},
        {1, 0, "Not yet played.", "Marsh & Fen are currently winning 1 - 0."},
        {0, 0, "Not yet played.", "Marsh & Fen are currently drawing 0 - 0."},
        {0, 2, "In progress.", "Marsh & Fen are currently losing 2 - 0."},
    };
    // The status of the last Test decides between "won" and "are currently winning". The larger
    // number is printed first whoever has it, so 1 won and 2 lost reads "lost the series 2 - 1".
    for (const StandingCase& standing : cases) {
        SCOPED_TRACE(standing.line);
        CurrentSeries.results.won = std::uint16_t(standing.won);
        CurrentSeries.results.lost = std::uint16_t(standing.lost);
        SetTextField(CurrentSeries.tests[2].status, standing.lastStatus);
        EXPECT_EQ(SeriesStandingLine(CurrentSeries), standing.line);
    }
}

} // namespace
