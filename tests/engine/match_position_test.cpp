// Where a Test stands: the overs elapsed and left, and the batting side's lead in each innings.
#include <gtest/gtest.h>

#include <cstdint>

#include "data/state.h"
#include "engine/match_position.h"
#include "tests/engine/match_fixture.h"

namespace {

// Checks the sums that say where a Test stands, from state written straight into the globals. The
// overs functions work from the options and the current day, and the lead from the innings records
// and whichever innings is current. A fresh match is built for each test, which also restores the
// default options.
class MatchPosition : public ::testing::Test {
  protected:
    void SetUp() override { SetUpMatch(); }
};

TEST_F(MatchPosition, OversCountTheDaysBeforeTodayAtTheirMinimum) {
    struct Case {
        int days, oversPerDay, day, oversToday, elapsed, left;
    };
    // Earlier days count at the full daily quota whatever was bowled: day 3 with 17 overs is 2 *
    // 90 + 17 = 197, leaving 450 - 197 = 253. Overs beyond the quota take the remainder below
    // zero, as 456 does with -6.
    const Case cases[] = {
        {5, 90, 1, 0, 0, 450},   {5, 90, 3, 17, 197, 253}, {5, 90, 5, 90, 450, 0},
        {5, 90, 5, 96, 456, -6}, {3, 6, 3, 20, 32, -14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "day " << c.day << " over " << c.oversToday);
        Options.testDays = std::uint8_t(c.days);
        Options.oversPerDay = std::uint8_t(c.oversPerDay);
        Current.day = std::uint16_t(c.day);
        Current.oversToday = std::uint16_t(c.oversToday);
        EXPECT_EQ(OversElapsed(), c.elapsed);
        EXPECT_EQ(OversLeft(), c.left);
    }
}

TEST_F(MatchPosition, TheLeadCountsEachSidesInningsSoFarWithOrWithoutTheFollowOn) {
    struct Case {
        const char* name;
        int inPlay;
        int battingSides[4];
        int runs[4];
        int lead;
    };
    // The 900s sit in innings not yet started and would upset the lead if counted. After the
    // follow-on the side batting in the third innings also batted second, so its lead is 150 + 200
    // - 320 = 30.
    const Case cases[] = {
        {"first innings", 0, {0, 1, 0, 1}, {320, 900, 900, 900}, 320},
        {"second innings", 1, {1, 0, 1, 0}, {320, 250, 900, 900}, -70},
        {"third innings", 2, {0, 1, 0, 1}, {320, 250, 40, 900}, 110},
        {"third innings after the follow-on", 2, {1, 0, 0, 1}, {320, 150, 200, 900}, 30},
        {"fourth innings", 3, {1, 0, 1, 0}, {320, 250, 180, 100}, -150},
        {"fourth innings after the follow-on", 3, {0, 1, 1, 0}, {420, 150, 330, 20}, -40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int innings = 0; innings < 4; ++innings) {
            CurrentTest->innings[innings].battingSide = std::uint16_t(c.battingSides[innings]);
            CurrentTest->innings[innings].fieldingSide = std::uint16_t(1 - c.battingSides[innings]);
            CurrentTest->innings[innings].runs = std::uint16_t(c.runs[innings]);
        }
        CurrentInnings = &CurrentTest->innings[c.inPlay];
        EXPECT_EQ(BattingSideLead(), c.lead);
    }
}

} // namespace
