// The cost of a weather stoppage: the day's free hour, the day's minimum overs and the counters.
#include <gtest/gtest.h>

#include "data/state.h"
#include "engine/state.h"
#include "engine/weather_stoppage.h"
#include "tests/engine/match_fixture.h"

namespace {

// Calls CountStoppageStep once for each step of four minutes and checks the stoppage's tally, the
// day's minimum overs and the day's counter, which carries over from one stoppage to the next. The
// first 15 steps of a day, one hour, cost no overs. Each case sets the match up anew before it
// fills in its own values.
TEST(WeatherStoppage, AfterTheDaysFirstHourEachStepCostsAnOverUntilNoneAreLeft) {
    struct Case {
        const char* name;
        int day;
        int stepsBefore; // the day's counter before the stoppage
        int minimumOvers;
        int steps;
        int oversLost;
        int dayCounter;
    };
    // With 15 steps already counted the free hour is used up, so 3 more cost 3 overs. A minimum of
    // 2 can give up only 2 for 5 steps, and a counter held at 255 still lets overs be lost.
    const Case cases[] = {
        {"a stoppage within the free hour", 1, 0, 90, 15, 0, 15},
        {"sixteen steps lose one over", 2, 0, 90, 16, 1, 16},
        {"a second stoppage of the day", 3, 15, 90, 3, 3, 18},
        {"the minimum never falls below 0", 4, 20, 2, 5, 2, 25},
        {"the day's counter saturates", 5, 254, 90, 3, 3, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUpMatch();
        Current.day = std::uint16_t(c.day);
        Current.minimumOversToday = std::uint16_t(c.minimumOvers);
        CurrentTest->dayStoppages[c.day - 1] = std::uint8_t(c.stepsBefore);
        StoppageTally tally{};
        for (int i = 0; i < c.steps; ++i) {
            CountStoppageStep(tally);
        }
        EXPECT_EQ(tally.steps, c.steps);
        EXPECT_EQ(tally.minutesLost, 4 * c.steps);
        EXPECT_EQ(tally.oversLost, c.oversLost);
        EXPECT_EQ(Current.minimumOversToday, c.minimumOvers - c.oversLost);
        EXPECT_EQ(CurrentTest->dayStoppages[c.day - 1], c.dayCounter);
    }
}

TEST(WeatherStoppage, DaysAfterTheFifthCountWithoutTouchingTheTestsFiveCounters) {
    SetUpMatch();
    Current.day = 6;
    StoppageTally tally{};
    for (int i = 0; i < 17; ++i) {
        CountStoppageStep(tally);
    }
    EXPECT_EQ(tally.oversLost, 2);
    for (const auto counter : CurrentTest->dayStoppages) {
        EXPECT_EQ(counter, 0);
    }
    // Index 5 would lie past the five counters, so this padding must stay 0 too.
    EXPECT_EQ(CurrentTest->padding1835, 0);
    // The next day has its own free hour, so 16 steps cost one over.
    Current.day = 7;
    StoppageTally nextDay{};
    for (int i = 0; i < 16; ++i) {
        CountStoppageStep(nextDay);
    }
    EXPECT_EQ(nextDay.oversLost, 1);
}

} // namespace
