// The run thresholds and session times of an innings: worked out, recorded and read back.
#include <gtest/gtest.h>

#include "data/state.h"
#include "engine/ground_conditions.h"
#include "engine/replay_log.h"
#include "engine/state.h"
#include "tests/engine/match_fixture.h"

namespace {

// From the figures of size 0, t1 rises by the size, t2 and t3 fall by it, and t4 and t6 rise by
// twice the size. Size 9 gives the same as size 3, so larger sizes are capped there. Lunch, tea,
// last hour and stumps lie 2:00, 4:40, 6:00 and 7:00 after the start, on a clock of hours and
// minutes: 1030 gives tea at 1510.
TEST(GroundConditions, ThresholdsFollowTheGroundsSizeAndTimesItsStart) {
    struct Case {
        int size;
        int start;
        GroundRunThresholds thresholds;
        DaySessionTimes times;
    };
    const Case cases[] = {
        {-3, 1100, {112, 151, 178, 179, 204}, {1100, 1300, 1540, 1700, 1800}},
        {0, 1030, {115, 148, 175, 185, 210}, {1030, 1230, 1510, 1630, 1730}},
        {3, 945, {118, 145, 172, 191, 216}, {945, 1145, 1425, 1545, 1645}},
        {9, 1100, {118, 145, 172, 191, 216}, {1100, 1300, 1540, 1700, 1800}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        SetUpMatch();
        GroundTable[0].help.size = std::int8_t(c.size);
        GroundTable[0].startOfPlay = std::uint16_t(c.start);
        SetGroundConditions(true);
        EXPECT_EQ(RunThresholds.t1, c.thresholds.t1);
        EXPECT_EQ(RunThresholds.t2, c.thresholds.t2);
        EXPECT_EQ(RunThresholds.t3, c.thresholds.t3);
        EXPECT_EQ(RunThresholds.t4, c.thresholds.t4);
        EXPECT_EQ(RunThresholds.t6, c.thresholds.t6);
        EXPECT_EQ(SessionTimes.lunch, c.times.lunch);
        EXPECT_EQ(SessionTimes.tea, c.times.tea);
        EXPECT_EQ(SessionTimes.lastHour, c.times.lastHour);
        EXPECT_EQ(SessionTimes.stumps, c.times.stumps);
    }
}

TEST(GroundConditions, TheLogHoldsFiveBytesThenFiveWordsAndAReplayReadsThem) {
    SetUpMatch();
    GroundTable[0].help.size = 2;
    SetGroundConditions(true);
    const ReplayLog& log = CurrentTest->replayLog;
    ASSERT_EQ(log.length, 15);
    // Highest threshold first, t6 down to t1, here for a size of 2: 210 + 4, 185 + 4, 175 - 2, 148
    // - 2 and 115 + 2.
    const std::uint8_t bytes[5] = {214, 189, 173, 146, 117};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(log.data[i], bytes[i]) << i;
    }
    // The words are stored low byte first; the fifth starts at 5 + 2 * 4 = 13.
    EXPECT_EQ(log.data[5] | (log.data[6] << 8), 1100);
    EXPECT_EQ(log.data[13] | (log.data[14] << 8), 1800);

    // The ground now differs from the recorded one. Worked out afresh, t6 would be 204 and the
    // start 900, so the old figures below can come from the log alone.
    GroundTable[0].help.size = -3;
    GroundTable[0].startOfPlay = 900;
    CurrentSeries.sideControl[0] = kReplayedSide;
    CurrentTest->replayLog.cursor = 0;
    SetGroundConditions(true);
    EXPECT_EQ(RunThresholds.t6, 214);
    EXPECT_EQ(RunThresholds.t1, 117);
    EXPECT_EQ(SessionTimes.startOfPlay, 1100);
    EXPECT_EQ(SessionTimes.stumps, 1800);
    EXPECT_EQ(CurrentTest->replayLog.cursor, 15);
    EXPECT_FALSE(ReplayFault);
}

TEST(GroundConditions, AResumedPositionWorksThemOutWithoutTouchingTheLog) {
    SetUpMatch();
    // Even with a side marked as replayed, the false argument must keep the call from reading the
    // log.
    CurrentSeries.sideControl[1] = kReplayedSide;
    SetGroundConditions(false);
    EXPECT_EQ(CurrentTest->replayLog.length, 0);
    EXPECT_EQ(CurrentTest->replayLog.cursor, 0);
    EXPECT_EQ(RunThresholds.t4, 185);
    EXPECT_EQ(SessionTimes.tea, 1540);
}

TEST(GroundConditions, AReplayPastTheEndOfItsLogSaysSo) {
    SetUpMatch();
    CurrentSeries.sideControl[0] = kReplayedSide;
    // The log is still empty here, so the first read already runs past its end.
    SetGroundConditions(true);
    EXPECT_TRUE(ReplayFault);
}

} // namespace
