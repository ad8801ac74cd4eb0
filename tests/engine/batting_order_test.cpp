// The computer captain's batting: the openers, the next batsman and the night-watchman window.
#include <gtest/gtest.h>

#include "data/innings_record.h"
#include "data/league_record.h"
#include "data/state.h"
#include "engine/batting_order.h"
#include "engine/state.h"
#include "tests/engine/match_fixture.h"

namespace {

// Checks the captain's two batting choices on the global match state: who opens and with what
// aggression, and who comes in at the fall of a wicket. StartBattingInnings puts positions 0 and 1
// in and sets their aggression to 0, or to the entered values in a play-by-mail league.
// ChooseNextBatsman leaves its choice in Current.striker, normally the next man who has not
// batted, but a tail-ender when time, overs, wickets and day all allow it.
TEST(BattingOrder, TheFirstTwoOfTheXIOpenWithNoAggression) {
    SetUpMatch();
    Current.teamAggression[kBattingSide] = 5;
    Current.battingAggression[1] = 5;
    StartBattingInnings();
    EXPECT_EQ(Current.striker, 0);
    EXPECT_EQ(Current.nonStriker, 1);
    EXPECT_EQ(CurrentInnings->batsmen[0].howOut, kNotOut);
    EXPECT_EQ(CurrentInnings->batsmen[1].howOut, kNotOut);
    EXPECT_EQ(CurrentInnings->batsmen[2].howOut, kDidNotBat);
    EXPECT_EQ(CurrentInnings->battingOrder[0], 0);
    EXPECT_EQ(CurrentInnings->battingOrder[1], 1);
    EXPECT_EQ(Current.battingAggression[1], 0);
    EXPECT_EQ(Current.teamAggression[kBattingSide], 0);

    CurrentLeague.kind = kPlayByMailLeague;
    CurrentTest->enteredBattingAggression[0][kBattingSide] = 4;
    CurrentTest->enteredBattingAggression[1][kBattingSide] = 6;
    CurrentTest->teamBattingAggression[kBattingSide] = 8;
    StartBattingInnings();
    EXPECT_EQ(Current.battingAggression[0], 4);
    EXPECT_EQ(Current.battingAggression[1], 6);
    EXPECT_EQ(Current.teamAggression[kBattingSide], 8);
}

TEST(BattingOrder, ANightWatchmanGoesInOnlyLateInADayThatIsNotTheLast) {
    // Positions count from 0, so an expected 9 is number 10 and 10 is number 11. Most rows change
    // one condition of the first row, which does send in number 10, to show that this condition
    // alone brings back position 5. Number 11 is considered once number 10 has batted, with a
    // tighter limit: two overs left will do, five will not, and in the last over the fourth ball
    // will do but the fifth will not.
    struct Case {
        const char* name;
        int time, stumps, oversToday, wickets, day;
        bool tenBatted, elevenBatted;
        int legalBalls;
        int expected;
    };
    // Five overs of 90 are left unless said otherwise; the next in order is position 5.
    const Case cases[] = {
        {"twenty minutes before stumps", 1740, 1800, 85, 3, 2, false, false, 0, 9},
        {"thirty minutes before stumps", 1730, 1800, 85, 3, 2, false, false, 0, 5},
        {"stumps at 1810: just after 1745", 1746, 1810, 85, 3, 2, false, false, 0, 9},
        {"stumps at 1810: at 1745", 1745, 1810, 85, 3, 2, false, false, 0, 5},
        {"eight overs left", 1740, 1800, 82, 3, 2, false, false, 0, 5},
        {"the last day", 1740, 1800, 85, 3, 5, false, false, 0, 5},
        {"six down", 1740, 1800, 85, 6, 2, false, false, 0, 5},
        {"five down, number 10 not yet in", 1740, 1800, 85, 5, 2, false, false, 0, 5},
        {"number 10 in, more than two overs left", 1740, 1800, 85, 4, 2, true, false, 0, 5},
        {"number 10 in, two overs left", 1750, 1800, 88, 5, 2, true, false, 0, 10},
        {"the last over, fourth ball", 1755, 1800, 89, 4, 2, true, false, 4, 10},
        {"the last over, fifth ball", 1755, 1800, 89, 4, 2, true, false, 5, 5},
        {"both tail-enders in", 1755, 1800, 88, 4, 2, true, true, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUpMatch();
        for (int position = 0; position < 5; ++position) {
            // Two are in and three are out, which makes position 5 the first who has not batted.
            // The wickets are set separately below, so a row can say six down without changing the
            // next man.
            CurrentInnings->batsmen[position].howOut = position < 2 ? kNotOut : kBowled;
        }
        CurrentInnings->batsmen[9].howOut = c.tenBatted ? kCaught : kDidNotBat;
        CurrentInnings->batsmen[10].howOut = c.elevenBatted ? kNotOut : kDidNotBat;
        Current.timeOfDay = std::uint16_t(c.time);
        SessionTimes.stumps = std::uint16_t(c.stumps);
        Current.oversToday = std::uint16_t(c.oversToday);
        Current.day = std::uint16_t(c.day);
        Current.legalBalls = std::uint16_t(c.legalBalls);
        CurrentInnings->wickets = std::uint8_t(c.wickets);
        ChooseNextBatsman();
        EXPECT_EQ(Current.striker, c.expected);
    }
}

} // namespace
