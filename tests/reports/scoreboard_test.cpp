// The scorecard of a whole Test as text and HTML, and of one innings for the match logs, against
// golden files.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data/state.h"
#include "reports/html/scoreboard_html.h"
#include "reports/state.h"
#include "reports/text/line_output.h"
#include "reports/text/scoreboard_text.h"
#include "tests/reports/scorecard_fixture.h"
#include "tests/support/fixtures.h"
#include "tests/support/temp_folder.h"

namespace {

class Scoreboard : public ::testing::Test {
  protected:
    void SetUp() override {
        SetUpScorecardSeries();
        Current.striker = 4;
        Current.bowler = 9;
        entryState = Current;
        entryTest = CurrentTest;
        entryInnings = CurrentInnings;
    }

    // What the writer wrote into a file of its own.
    std::string Written(void (*write)()) {
        const std::filesystem::path path = folder / "written.txt";
        EXPECT_EQ(OpenOutputFileNamed(path), 1);
        write();
        CloseOutputFile();
        return ReadFileBytes(path);
    }

    static std::string Golden(const char* name) {
        return ReadFileBytes(FixturePath(std::string("reports/") + name));
    }

    // The state of the Test in play is the same as when the test began.
    void ExpectStateOfPlayUntouched() const {
        EXPECT_EQ(std::memcmp(&Current, &entryState, sizeof Current), 0);
        EXPECT_EQ(CurrentTest, entryTest);
        EXPECT_EQ(CurrentInnings, entryInnings);
    }

    TempFolder folder;
    CurrentStructure entryState{};
    TestStructure* entryTest = nullptr;
    InningsStructure* entryInnings = nullptr;
};

TEST_F(Scoreboard, TheTextOfAWholeTestHoldsEveryInningsPlayedAndTheResult) {
    EXPECT_EQ(Written([] { WriteScoreboardText(); }), Golden("scoreboard.txt"));
    ExpectStateOfPlayUntouched();
}

TEST_F(Scoreboard, TheHtmlOfAWholeTestEscapesTheNamesOfTheRecords) {
    EXPECT_EQ(Written([] { WriteScoreboardHtml(); }), Golden("scoreboard.htm"));
    ExpectStateOfPlayUntouched();
}

// While the series plays from its own copies the batsmen go by their display names, but who did
// not bat is named in full.
TEST_F(Scoreboard, AnInningsForTheLogsNamesWhoDidNotBatInFull) {
    std::string written;
    for (const int innings : {0, 2}) {
        Current.useSeriesCopies = 1;
        Current.inningsIndex = std::uint16_t(innings);
        CurrentInnings = &CurrentTest->innings[innings];
        entryState = Current;
        entryInnings = CurrentInnings;
        ASSERT_EQ(OpenOutputFileNamed(folder / "innings.txt"), 1);
        WriteInningsScorecardText();
        CloseOutputFile();
        ExpectStateOfPlayUntouched();
        written += ReadFileBytes(folder / "innings.txt");
    }
    EXPECT_EQ(written, Golden("innings_scorecards.txt"));
}

TEST_F(Scoreboard, ATestNotYetStartedShowsItsTitleAndStatus) {
    CurrentTest = &CurrentSeries.tests[2];
    Current.testIndex = 2;
    EXPECT_EQ(Written([] { WriteScoreboardText(); }), Golden("scoreboard_unplayed.txt"));
}

} // namespace
