// The scorecard of every innings and the summary of the Test in the match logs of a whole Test
// played, and replayed, with nobody at the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/series_copies.h"
#include "data/state.h"
#include "data/text_field.h"
#include "engine/match_flow.h"
#include "engine/match_messages.h"
#include "engine/state.h"
#include "platform/message_queue.h"
#include "reports/state.h"
#include "reports/text/line_output.h"
#include "reports/text/scoreboard_text.h"
#include "reports/text/summary_text.h"
#include "shell/series_runner.h"
#include "tests/engine/starter_series_fixture.h"
#include "tests/support/temp_folder.h"

namespace {

// Whole Tests played with both match logs written.
class LoggedSeries : public StarterSeries {
  protected:
    void PlayLoggedTest(int home, int away, std::uint64_t seed) {
        SetUpSeries(home, away, 1, seed);
        CurrentSeries.ballByBallWanted = 1;
        CurrentSeries.commentaryWanted = 1;
        ASSERT_TRUE(StoreSeriesTeams());
        OpenUnattendedMainWindow();
        Current.testIndex = 0;
        PlaySeriesUnattended();
    }
};

class MatchLogReports : public LoggedSeries {
  protected:
    void SetUp() override {
        PlayLoggedTest(1, 3, 7);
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

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

// Where two texts part, as the line of each there; empty when they are the same.
std::string FirstDifference(const std::string& a, const std::string& b) {
    if (a == b) {
        return "";
    }
    const auto at = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    const auto lineOf = [](const std::string& text, std::size_t offset) {
        const std::size_t start = text.rfind('\n', offset == 0 ? 0 : offset - 1);
        const std::size_t from = start == std::string::npos ? 0 : start + 1;
        return text.substr(from, text.find('\n', from) - from);
    };
    const auto offset = std::size_t(at.first - a.begin());
    const auto line = 1 + std::count(a.begin(), at.first, '\n');
    return "line " + std::to_string(line) + ": \"" + lineOf(a, offset) + "\" against \"" +
           lineOf(b, offset) + "\"";
}

// A replay writes the very logs its Test wrote as it was played. A replay opens no commentary
// log of its own, so one is opened for it here as its first step is handled.
TEST_F(LoggedSeries, AReplayWritesTheLogsOfItsPlayByteForByte) {
    std::size_t stoppages = 0, newDays = 0, changes = 0, dayBowlers = 0, newBalls = 0;
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        PlayLoggedTest(int(seed % 2), int(2 + seed % 3), seed);
        const std::string played = ReadFileBytes(folder / "BBB-0001.TXT");
        const std::string commentary = ReadFileBytes(folder / "COMM0001.TXT");

        const auto series = std::make_unique<SeriesStructure>(CurrentSeries);
        PostMainWindowMessage(WM_REPLAYTEST, 0);
        ASSERT_TRUE(platform::DeliverOneMessage());
        CommentaryFile = std::fopen((folder / "replayed commentary.txt").c_str(), "w");
        ASSERT_NE(CommentaryFile, nullptr);
        RunChainUnattended();
        ASSERT_FALSE(ReplayStopped);
        CurrentSeries = *series;

        EXPECT_EQ(FirstDifference(ReadFileBytes(folder / "BBB-0002.TXT"), played), "");
        EXPECT_EQ(FirstDifference(ReadFileBytes(folder / "replayed commentary.txt"), commentary),
                  "");
        stoppages += Count(played, " stopped play **");
        newDays += Count(played, "** Stumps - End of Day ");
        changes += Count(played, " has been replaced by ");
        dayBowlers += Count(played, "\n\nStarting bowlers are ");
        newBalls += Count(played, " have taken the new ball.");
        for (const char* name : {"BBB-0001.TXT", "BBB-0002.TXT", "COMM0001.TXT"}) {
            std::filesystem::remove(folder / name);
        }
    }
    EXPECT_GT(stoppages, 0u);
    EXPECT_GT(newDays, 0u);
    EXPECT_GT(changes, 0u);
    EXPECT_GT(dayBowlers, 0u);
    EXPECT_GT(newBalls, 0u);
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
