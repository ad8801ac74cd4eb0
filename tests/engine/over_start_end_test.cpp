// The start and the end of an over on the starter database: what they record and decide.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/state.h"
#include "engine/innings_set_up.h"
#include "engine/match_flow.h"
#include "engine/match_messages.h"
#include "engine/over_start_end.h"
#include "engine/pair_aggressions.h"
#include "engine/state.h"
#include "engine/test_start.h"
#include "engine/toss.h"
#include "platform/message_queue.h"
#include "platform/windows.h"
#include "tests/engine/starter_series_fixture.h"
#include "tests/support/headless.h"

namespace {

// Checks what starting and ending an over do to the replay log, the message queue and the innings
// figures, on a series taken through its real opening steps. The set-up order matters: the Test is
// started, the weather fixed, the toss played and the innings begun, and then the queue is emptied
// so that a message found later comes from the test's own calls. No balls are bowled here: a test
// that ends an over writes the ball counts by hand between StartOver and EndOver.
class OverStartEnd : public StarterSeries {
  protected:
    void SetUp() override {
        SetUpSeries(0, 3, 1, 99);
        StartTest(0);
        // Keeps rain out of the tests; a value of 40 is enough further down to hold up an over.
        Current.weather = 0;
        PlayToss();
        BeginInnings(0);
        platform::ResetMessageQueue();
    }
};

TEST_F(OverStartEnd, AnOverRecordsItsBowlerAndAggressionsAndPostsTheFirstBall) {
    const std::uint16_t before = CurrentTest->replayLog.length;
    StartOver();
    // An over opens with four bytes: the bowler, then three of aggressions. A wrong length stops
    // the test here, since the reads below index from the old end.
    ASSERT_EQ(CurrentTest->replayLog.length, before + 4);
    const ReplayLog& log = CurrentTest->replayLog;
    EXPECT_EQ(log.data[before], Current.bowler);
    const int first = Current.shownBatsmen[0];
    const int second = Current.shownBatsmen[1];
    const int bowler = Current.bowler;
    // Two aggressions share a byte, the first shown batsman's in the high four bits and the
    // second's in the low four: 7 and 2 would be stored as 7 * 16 + 2 = 114.
    EXPECT_EQ(log.data[before + 1] >> 4, Current.setBattingAggression[first][bowler]);
    EXPECT_EQ(log.data[before + 1] & 15, Current.setBattingAggression[second][bowler]);
    EXPECT_EQ(log.data[before + 3] >> 4, Current.teamAggression[CurrentInnings->fieldingSide]);
    EXPECT_EQ(CurrentInnings->bowlingOrder[0], bowler);
    // He may stand in either of the fielding side's two places, so the test does not fix which.
    EXPECT_EQ(Current.bowlerList[0][CurrentInnings->fieldingSide] == bowler ||
                  Current.bowlerList[1][CurrentInnings->fieldingSide] == bowler,
              true);
    EXPECT_TRUE(IsMainWindowMessageQueued(WM_PLAYBALL));
}

TEST_F(OverStartEnd, TheAggressionsAtTheCreaseFillTheLogToItsEndAsSingleBytesWould) {
    ReplayLog& log = CurrentTest->replayLog;
    Current.setBattingAggression[0][3] = 7;
    Current.setBattingAggression[1][3] = 2;
    Current.setBowlingAggression[3][0] = 9;
    // Recording from the start of the log, far from its limit, gives the three full bytes that the
    // shortened records are compared with.
    log.cursor = 0;
    RecordOrReadPairAggressions(0, 1, 3);
    const std::uint8_t whole[3] = {log.data[0], log.data[1], log.data[2]};
    const struct {
        int cursor;
        // The cursor can go no further than 10239, so from 10237 two bytes fit and the third is
        // dropped. The record is cut off byte by byte, not refused as a whole.
        int taken;
    } cases[] = {{10236, 3}, {10237, 2}, {10238, 1}, {10239, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cursor);
        log.cursor = log.length = std::uint16_t(c.cursor);
        // The filler shows up a byte written beyond those that were taken.
        std::fill(log.data + c.cursor, log.data + kReplayLogCapacity, std::uint8_t(0xEE));
        RecordOrReadPairAggressions(0, 1, 3);
        EXPECT_EQ(log.cursor, c.cursor + c.taken);
        EXPECT_EQ(log.length, c.cursor + c.taken);
        for (int i = 0; i < kReplayLogCapacity - c.cursor; ++i) {
            EXPECT_EQ(log.data[c.cursor + i], i < c.taken ? whole[i] : 0xEE);
        }
    }
}

TEST_F(OverStartEnd, RainAtTheStartOfAnOverRecordsNothingOfTheOver) {
    Current.weather = 40;
    CurrentSeries.weatherInterrupts = 0;
    const std::uint16_t before = CurrentTest->replayLog.length;
    StartOver();
    // Bytes left by an over that did not begin would put a later replay out of step.
    EXPECT_EQ(CurrentTest->replayLog.length, before);
    EXPECT_TRUE(IsMainWindowMessageQueued(WM_OVERREADY));
    EXPECT_FALSE(IsMainWindowMessageQueued(WM_PLAYBALL));
}

TEST_F(OverStartEnd, AMaidenOverIsCountedAndTheBatsmenChangeEnds) {
    StartOver();
    // Removes what StartOver posted, so the message checked at the end is EndOver's.
    platform::ResetMessageQueue();
    const int bowler = Current.bowler;
    const int striker = Current.striker;
    const int clock = Current.timeOfDay;
    // Stands for six balls bowled without a run: the over's, the bowler's and the innings' counts
    // must agree.
    Current.legalBalls = 6;
    CurrentInnings->bowlers[bowler].balls = 6;
    CurrentInnings->balls = 6;
    EndOver(0);
    EXPECT_EQ(CurrentInnings->bowlers[bowler].maidens, 1);
    EXPECT_GT(CurrentTest->bowlingPoints[bowler][CurrentInnings->fieldingSide], 0);
    // No run was scored, so this change of strike comes from the end of the over alone.
    EXPECT_EQ(Current.nonStriker, striker);
    EXPECT_EQ(Current.ballOvers, 1);
    EXPECT_GT(Current.timeOfDay, clock);
    EXPECT_EQ(Current.overNumber, 1);
    EXPECT_EQ(Current.comingBowler, Current.bowler);
    EXPECT_TRUE(IsMainWindowMessageQueued(WM_OVERREADY));
}

TEST_F(OverStartEnd, AnOverCutShortIsNoMaiden) {
    StartOver();
    const int bowler = Current.bowler;
    // The bowler has conceded nothing here either; what denies him the maiden is the over stopping
    // at four balls.
    Current.legalBalls = 4;
    Current.inningsOver = 1;
    CurrentInnings->state = kInningsEnded;
    EndOver(0);
    EXPECT_EQ(CurrentInnings->bowlers[bowler].maidens, 0);
    EXPECT_TRUE(IsMainWindowMessageQueued(WM_ENDINNINGS));
}

TEST_F(OverStartEnd, APersonsNewBallIsRecordedAfterItsOverAndReplayed) {
    // With a human captain in the field the new ball is a question in a box, not a decision of the
    // program.
    CurrentSeries.sideControl[CurrentInnings->fieldingSide] = kHumanCaptain;
    StartOver();
    // One over short of the limit: EndOver first counts the over just bowled, which makes the ball
    // old enough.
    Current.ballOvers = std::uint16_t(Options.oversBeforeNewBall - 1);
    Current.bounce = 20;
    Current.legalBalls = 6;
    // Has to be waiting before EndOver, which shows the box and needs the answer at once.
    Headless().boxAnswers.push_back(platform::MessageResult::Yes);
    EndOver(79);
    EXPECT_EQ(Current.ballOvers, 0);
    EXPECT_EQ(Current.bounce, 0);
    const ReplayLog& log = CurrentTest->replayLog;
    EXPECT_EQ(log.data[log.length - 1], 240);
    EXPECT_EQ(Headless().shownBoxes.back().text, "Do you wish to take the New Ball?");
    EXPECT_NE(std::string(Current.highlights[23]).find("have taken the new ball."),
              std::string::npos);
}

TEST_F(OverStartEnd, AFullOverStripMovesUpForTheNewOver) {
    for (const bool lastRowUsed : {false, true}) {
        SCOPED_TRACE(lastRowUsed ? "last row holds an over" : "last row still empty");
        for (int row = 0; row < kOverStripRows; ++row) {
            // Numbering the rows makes a shift visible: after one move up, the top row holds 1
            // instead of 0.
            Current.overStrip[row].head = std::uint16_t(row);
            Current.overStrip[row].ballMarks[0] = 1;
        }
        // 65535 marks a row as empty. The new over can then use the last row as it is, and nothing
        // moves up.
        if (!lastRowUsed) {
            Current.overStrip[kOverStripRows - 1].head = 65535;
            Current.overStrip[kOverStripRows - 1].ballMarks[0] = 65535;
        }
        Current.overStripRow = kOverStripRows - 1;
        StartOver();
        const int row = Current.overStripRow, first = Current.overStrip[0].head;
        const int bowler = Current.bowler, head = Current.overStrip[row].head;
        const int mark = Current.overStrip[row].ballMarks[0];
        EXPECT_EQ(row, kOverStripRows - 1);
        EXPECT_EQ(first, lastRowUsed ? 1 : 0);
        EXPECT_EQ(head, bowler);
        // The new over's row must start without marks, so the 1 written above may not survive in
        // it.
        EXPECT_EQ(mark, 65535);
        platform::ResetMessageQueue();
    }
}

} // namespace
