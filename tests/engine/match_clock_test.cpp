// The match clock: overs, intervals, the last hour, the close of play and decided innings.
#include <gtest/gtest.h>

#include "data/state.h"
#include "engine/match_clock.h"
#include "engine/random_generator.h"
#include "engine/state.h"
#include "tests/engine/match_fixture.h"

namespace {

// Runs the match clock through a day's events: the minutes an over costs, the stops for lunch, tea
// and the close, and the end of a Test by time or by result. Times are hour and minute digits in
// one number, so 1158 is two minutes before noon. Both clock functions return true once the Test
// is over, while the stopped argument reports a break in play. Each test starts on day 1 with 30
// overs bowled and a spinner at fielding position 3.
class MatchClock : public ::testing::Test {
  protected:
    void SetUp() override {
        SetUpMatch();
        SeedRandom(5);
        // Day 0 comes before the first day of play, so lunch and tea both count as still to be
        // taken.
        Current.progress.engine.lunchTakenDay = 0;
        Current.progress.engine.teaTakenDay = 0;
        Current.bowler = 3;
        Fielder(3).bowlingType = 1; // a spinner: three minutes an over
        Current.day = 1;
        Current.oversToday = 30;
        Current.minimumOversToday = 90;
    }
};

TEST_F(MatchClock, AnOverTakesTheBowlersMinutesAndTiresHim) {
    struct Case {
        int bowlingType;
        int start;
        int end;
    };
    // Minutes carry at 60: three added to 1158 give 1201, five give 1203. None of these overs ends
    // near an interval, so only the over's own length moves the clock.
    const Case cases[] = {{1, 1158, 1201}, {64, 1158, 1203}, {-1, 1159, 1201}, {16, 1400, 1404}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bowlingType);
        // The full reset clears what the previous case changed, and it must precede the case's own
        // values because it overwrites them.
        SetUp();
        Fielder(3).bowlingType = std::int8_t(c.bowlingType);
        Current.timeOfDay = std::uint16_t(c.start);
        Current.legalBalls = 6;
        Current.fielders[3].fatigue = 10;
        Current.fielders[4].fatigue = 10;
        EXPECT_FALSE(AdvanceClockAfterOver(false));
        EXPECT_EQ(Current.timeOfDay, c.end);
        EXPECT_EQ(Current.legalBalls, 0);
        EXPECT_EQ(Current.oversToday, 31);
        // The over's minutes are also the fatigue its bowler gains, 10 to 13 for a spinner, while
        // fielder 4, who did not bowl, recovers from 10 to 9.
        const int pace = c.bowlingType == 64   ? 5
                         : c.bowlingType == -1 ? 2
                         : c.bowlingType == 1  ? 3
                                               : 4;
        EXPECT_EQ(Current.fielders[3].fatigue, 10 + pace);
        EXPECT_EQ(Current.fielders[4].fatigue, 9);
    }
}

TEST_F(MatchClock, IntervalsStartPlayAgainAfterTheirLengthFromWhereTheyBegan) {
    struct Case {
        const char* name;
        int clock;
        int legalBalls;
        int extra;
        int after;
    };
    const Case cases[] = {
        {"an over ending at 13:02", 1302, 0, 0, 1340},
        {"a wicket in a spinner's over near lunch", 1301, 4, 0, 1338},
        {"a changeover before lunch", 1255, 0, 10, 1330},
        {"an over ending at tea", 1545, 0, 0, 1600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Current.timeOfDay = std::uint16_t(c.clock);
        Current.legalBalls = std::uint16_t(c.legalBalls);
        bool stopped = false;
        EXPECT_FALSE(CheckSessionBreaks(stopped, c.extra));
        EXPECT_TRUE(stopped);
        EXPECT_EQ(Current.timeOfDay, c.after);
        EXPECT_EQ(CurrentTest->playStopped, 1);
    }
    SetUp();
    // Nine minutes past the 1300 lunch nothing happens, although lunch has not been taken, so a
    // late clock alone does not start the interval.
    Current.timeOfDay = 1309;
    bool stopped = false;
    CheckSessionBreaks(stopped, 0);
    EXPECT_FALSE(stopped);
    EXPECT_EQ(Current.timeOfDay, 1309);
}

TEST_F(MatchClock, TheLastHourBeginsOnceWithFifteenOversLeftAndEndsTheTestDrawn) {
    Current.day = 5;
    Current.timeOfDay = 1702;
    Current.oversToday = 74;
    bool stopped = false;
    CheckSessionBreaks(stopped, 0);
    EXPECT_EQ(CurrentTest->lastHourBegun, 0);
    // At 1702 the clock had already passed 1700, but 74 overs left 16 to bowl. The 75th leaves 15
    // of the 90, so the hour starts now and ends 60 minutes on, at 1802.
    Current.oversToday = 75;
    CheckSessionBreaks(stopped, 0);
    EXPECT_EQ(CurrentTest->lastHourBegun, 1);
    EXPECT_EQ(CurrentTest->lastHourEnd, 1802);
    EXPECT_EQ(Current.minimumOversToday, 90);
    EXPECT_FALSE(stopped);

    Current.timeOfDay = 1802;
    Current.oversToday = 89;
    EXPECT_TRUE(AdvanceClockAfterOver(false)); // the 90th over, to 1805
    EXPECT_EQ(CurrentInnings->state, kInningsTestDrawn);
}

TEST_F(MatchClock, AtTheCloseANewDayBeginsOnceTheOversAreBowled) {
    Current.timeOfDay = 1803;
    Current.oversToday = 88;
    bool stopped = false;
    EXPECT_FALSE(CheckSessionBreaks(stopped, 0));
    EXPECT_FALSE(stopped);
    EXPECT_EQ(Current.day, 1);

    Current.oversToday = 90;
    // Read after the first check, so the single added entry can only come from the close itself.
    const int logged = CurrentTest->replayLog.length;
    EXPECT_FALSE(CheckSessionBreaks(stopped, 0));
    EXPECT_TRUE(stopped);
    EXPECT_EQ(Current.day, 2);
    EXPECT_EQ(Current.oversToday, 0);
    EXPECT_EQ(Current.minimumOversToday, 90);
    EXPECT_EQ(Current.timeOfDay, 1100);
    EXPECT_EQ(CurrentTest->replayLog.length, logged + 1); // the new day's weather
    // A backward search limited to position 0 can match only at the start, so the rest of the line
    // is left open.
    EXPECT_EQ(std::string(Current.sessions[2]).rfind("Stumps Day 1:", 0), 0u);
}

TEST_F(MatchClock, TheCloseOfTheLastDayEndsTheTest) {
    Current.day = 5;
    CurrentTest->lastHourBegun = 1;
    CurrentTest->lastHourEnd = 1800;
    Current.timeOfDay = 1801;
    Current.oversToday = 90;
    bool stopped = false;
    EXPECT_TRUE(CheckSessionBreaks(stopped, 0));
    EXPECT_EQ(CurrentInnings->state, kInningsTestDrawn);
    EXPECT_EQ(Current.day, 5);
}

TEST_F(MatchClock, AnAllOutInningsDecidesTheTestWhenItSettlesIt) {
    struct Case {
        const char* name;
        int index;
        int runs[4];
        int battingSides[4];
        bool decided;
    };
    // Each case compares the two sides' totals. Following on, 150 + 240 = 390 is short of 400 and
    // settles the Test, while 150 + 260 = 410 does not. In the fourth innings 280 + 170 equals 300
    // + 150, so a level score is decided too.
    const Case cases[] = {
        {"followed on and still behind", 2, {400, 150, 240, 0}, {0, 1, 1, 0}, true},
        {"followed on and ahead", 2, {400, 150, 260, 0}, {0, 1, 1, 0}, false},
        {"third innings behind without a follow-on", 2, {100, 350, 240, 0}, {0, 1, 0, 1}, true},
        {"fourth innings level", 3, {300, 280, 150, 170}, {0, 1, 0, 1}, true},
        {"fourth innings past the target", 3, {300, 280, 150, 171}, {0, 1, 0, 1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        for (int k = 0; k <= c.index; ++k) {
            CurrentTest->innings[k].runs = std::uint16_t(c.runs[k]);
            CurrentTest->innings[k].battingSide = std::uint16_t(c.battingSides[k]);
        }
        Current.inningsIndex = std::uint16_t(c.index);
        CurrentInnings = &CurrentTest->innings[c.index];
        CurrentInnings->state = kInningsEnded;
        CheckInningsDecided();
        EXPECT_EQ(CurrentInnings->state, c.decided ? kInningsTestDecided : kInningsEnded);
    }
}

} // namespace
