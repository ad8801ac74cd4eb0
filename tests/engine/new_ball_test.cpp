// A new ball a person takes between overs: recorded at once, and taken again by a replay wherever
// it meets the record, at the end of the over before or at the start of the next.
#include <gtest/gtest.h>

#include <string>

#include "data/state.h"
#include "engine/innings_set_up.h"
#include "engine/new_ball.h"
#include "engine/over_start_end.h"
#include "engine/replay_log.h"
#include "engine/state.h"
#include "engine/test_start.h"
#include "engine/toss.h"
#include "platform/message_queue.h"
#include "tests/engine/starter_series_fixture.h"

namespace {

// Follows a new ball from a human captain's decision into the replay log and back out again. The
// set-up plays a seeded Test as far as an over in progress, then hands the fielding side to a
// person and moves the state to the sixth legal ball with a ball 84 overs old. Ending the over,
// taking the ball and starting the next over must run in that order, since the replay reads the
// log entries in the order they were written.
class PersonsNewBall : public StarterSeries {
  protected:
    void SetUp() override {
        SetUpSeries(0, 3, 1, 99);
        StartTest(0);
        Current.weather = 0;
        PlayToss();
        BeginInnings(0);
        StartOver();
        platform::ResetMessageQueue();
        // A person captains the fielding side from here on: only he takes a new ball.
        CurrentSeries.sideControl[CurrentInnings->fieldingSide & 1] = kHumanCaptain;
        Current.legalBalls = 6;
        Current.ballOvers = 84;
        Current.ballWear = 84;
        Current.bounce = 100;
    }

    static void MarkReplayed() {
        CurrentSeries.sideControl[0] = kReplayedSide;
        CurrentSeries.sideControl[1] = kReplayedSide;
    }
};

TEST_F(PersonsNewBall, ItIsRecordedAtOnceAndAnnounced) {
    EndOver(0);
    // Read after the over has ended, so the marker is the only entry counted.
    const int length = CurrentTest->replayLog.length;
    TakePersonsNewBall();
    ASSERT_EQ(CurrentTest->replayLog.length, length + 1);
    EXPECT_EQ(CurrentTest->replayLog.data[length], kNewBallMarker);
    const int overs = Current.ballOvers, wear = Current.ballWear, bounce = Current.bounce;
    EXPECT_EQ(overs, 0);
    EXPECT_EQ(wear, 0);
    EXPECT_EQ(bounce, 71);
    const std::string highlight = Current.highlights[kHighlightLines - 1];
    EXPECT_NE(highlight.find(" have taken the new ball."), std::string::npos) << highlight;
}

TEST_F(PersonsNewBall, AReplayTakesItAtTheEndOfTheOverBeforeOrAtTheStartOfTheNext) {
    // Two snapshots are kept, one before the over ends and one after, each with its own place in
    // the log, so the replay can enter on either side of the marker.
    const CurrentStructure beforeOver = Current;
    const InningsStructure inningsBeforeOver = *CurrentInnings;
    const int overStart = CurrentTest->replayLog.length;
    EndOver(0);
    const CurrentStructure beforeBox = Current;
    const int marker = CurrentTest->replayLog.length;
    TakePersonsNewBall();
    StartOver();
    const int bowler = Current.bowler;
    // The live run's log length is the target: a replay that stops short of it or runs past it has
    // lost step with the record.
    const int end = CurrentTest->replayLog.length;
    const struct {
        const char* name;
        bool fromOverEnd;
    } cases[] = {{"from the over's end", true}, {"from the next over's start", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Current = c.fromOverEnd ? beforeOver : beforeBox;
        *CurrentInnings = inningsBeforeOver;
        MarkReplayed();
        ReplayFault = false;
        // Restoring the state does not move the log, which belongs to the Test, so its cursor is
        // set separately to match the snapshot.
        CurrentTest->replayLog.cursor = std::int16_t(c.fromOverEnd ? overStart : marker);
        platform::ResetMessageQueue();
        // Coming from the over's end, the marker is met there, so the ball is already new before
        // the next over starts. In the other case the start of the over has to take it.
        if (c.fromOverEnd) {
            EndOver(0);
            const int overs = Current.ballOvers;
            EXPECT_EQ(overs, 0);
        }
        StartOver();
        EXPECT_FALSE(ReplayFault);
        const int cursor = CurrentTest->replayLog.cursor;
        EXPECT_EQ(cursor, end);
        const int overs = Current.ballOvers, wear = Current.ballWear, replayed = Current.bowler;
        EXPECT_EQ(overs, 0);
        EXPECT_EQ(wear, 0);
        // The bowler is chosen after the marker, so the same man shows that the later entries were
        // still read correctly.
        EXPECT_EQ(replayed, bowler);
    }
}

} // namespace
