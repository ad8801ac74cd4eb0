// The scorecard of every innings and the summary of the Test in the match logs of a whole Test
// played, and replayed, with nobody at the screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/series_copies.h"
#include "data/state.h"
#include "data/text_field.h"
#include "reports/state.h"
#include "reports/text/line_output.h"
#include "reports/text/scoreboard_text.h"
#include "reports/text/summary_text.h"
#include "shell/series_runner.h"
#include "tests/engine/starter_series_fixture.h"
#include "tests/support/temp_folder.h"

namespace {

class MatchLogReports : public StarterSeries {
  protected:
    void SetUp() override {
        SetUpSeries(1, 3, 1, 7);
        CurrentSeries.ballByBallWanted = 1;
        CurrentSeries.commentaryWanted = 1;
        ASSERT_TRUE(StoreSeriesTeams());
        OpenUnattendedMainWindow();
        Current.testIndex = 0;
        PlaySeriesUnattended();
        test = &CurrentSeries.tests[0];
    }

    // What a writer writes on its own for the Test as it ended.
    std::string Written(void (*write)()) const {
        const std::filesystem::path path = folder / "written.txt";
        EXPECT_EQ(OpenOutputFileNamed(path), 1);
        write();
        CloseOutputFile();
        return ReadFileBytes(path);
    }

    // Each played innings' scorecard, in the order of the innings.
    std::vector<std::string> InningsScorecards() {
        std::vector<std::string> scorecards;
        for (int innings = 0; innings < 4; ++innings) {
            if (test->innings[innings].state == kInningsNotBegun) {
                continue;
            }
            Current.inningsIndex = std::uint16_t(innings);
            CurrentInnings = &test->innings[innings];
            scorecards.push_back(Written(WriteInningsScorecardText));
        }
        return scorecards;
    }

    TestStructure* test = nullptr;
};

// The blocks stand in the log one after another, in their order.
void ExpectInOrder(const std::string& log, const std::vector<std::string>& blocks) {
    std::size_t from = 0;
    for (const std::string& block : blocks) {
        const std::size_t at = log.find(block, from);
        ASSERT_NE(at, std::string::npos) << block;
        from = at + block.size();
    }
}

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST_F(MatchLogReports, EachLogHoldsEveryInningsScorecardAndEndsWithTheSummary) {
    const std::string ballByBall = ReadFileBytes(folder / "BBB-0001.TXT");
    const std::string commentary = ReadFileBytes(folder / "COMM0001.TXT");
    const std::vector<std::string> scorecards = InningsScorecards();
    ASSERT_GE(scorecards.size(), 2u);
    ExpectInOrder(ballByBall, scorecards);
    ExpectInOrder(commentary, scorecards);
    const std::string summary = Written([] { WriteTestSummaryText(0); });
    const std::string ground(TextOfField(CurrentSeries.groundCopy[0].name));
    ASSERT_FALSE(ground.empty());
    EXPECT_EQ(summary.rfind("1st Test played at " + ground + ".\n", 0), 0u) << summary;
    EXPECT_TRUE(EndsWith(ballByBall, std::string(78, '-') + "\n" + summary)) << ballByBall;
    EXPECT_TRUE(EndsWith(commentary, summary)) << commentary;
    EXPECT_EQ(OutputFile, nullptr);
}

// The replay writes its ball-by-ball log from the Test's record alone: the same scorecards and
// the same summary.
TEST_F(MatchLogReports, TheReplaysLogHasTheScorecardsAndSummaryOfThePlay) {
    const std::vector<std::string> scorecards = InningsScorecards();
    const std::string summary = Written([] { WriteTestSummaryText(0); });
    auto replayed = std::make_unique<TestStructure>();
    ASSERT_TRUE(ReplayTestUnattended(0, *replayed));
    const std::string replayLog = ReadFileBytes(folder / "BBB-0002.TXT");
    ExpectInOrder(replayLog, scorecards);
    EXPECT_TRUE(EndsWith(replayLog, std::string(78, '-') + "\n" + summary)) << replayLog;
}

// A one-off Test is played and replayed under the number it carries, and its logs say so.
TEST_F(StarterSeries, AOneOffTestsLogsNameItByItsOwnNumber) {
    SetUpSeries(1, 3, 1, 7);
    CurrentSeries.oneOffTestNumber = 2;
    for (std::uint8_t& ground : CurrentSeries.testGround) {
        ground = CurrentSeries.testGround[0];
    }
    CurrentSeries.ballByBallWanted = 1;
    ASSERT_TRUE(StoreSeriesTeams());
    OpenUnattendedMainWindow();
    Current.testIndex = 2;
    PlaySeriesUnattended();

    const int winner = CurrentSeries.tests[0].winner, shown = Current.testIndex;
    EXPECT_NE(winner, 0xFFFF);
    EXPECT_EQ(shown, 3);
    const std::string heading =
        "3rd Test played at " + std::string(TextOfField(CurrentSeries.groundCopy[0].name)) + ".\n";
    EXPECT_NE(ReadFileBytes(folder / "BBB-0001.TXT").find(heading), std::string::npos);
    auto replayed = std::make_unique<TestStructure>();
    ASSERT_TRUE(ReplayTestUnattended(0, *replayed));
    EXPECT_NE(ReadFileBytes(folder / "BBB-0002.TXT").find(heading), std::string::npos);
}

} // namespace
