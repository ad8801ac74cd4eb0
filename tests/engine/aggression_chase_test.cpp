// The fourth innings' aggression: the chase's steps at the ends of their stages, and their moves.
#include <gtest/gtest.h>

#include <cstdint>

#include "data/state.h"
#include "engine/aggression_chase.h"
#include "tests/engine/match_fixture.h"

namespace {

// Checks the two step functions of a chase against tables of runs needed, wickets in hand and
// overs left, then checks the moves built on those steps. The batting and fielding tables call
// pure functions, so they need no match state. The Chase fixture fills the global match with one
// fixed fourth innings, and its test opens a gap between each score and its mark before calling
// AdjustAggressionForChase. A gap equal to the step, or to half of it for a single player, must
// change nothing; one run more must move the aggression by one.
struct StepCase {
    const char* name;
    int need, wicketsInHand, oversLeft, step;
};

TEST(ChaseSteps, TheBattingSideAttacksMoreAsTheRateNeededClimbsUntilTheChaseIsOutOfReach) {
    // The rows sit on both sides of each stage's end. With 40 overs left the ends are 120, 140,
    // 160 and 200 runs, and the end itself already belongs to the next stage: 119 gives 30, 120
    // gives 22. With 41 overs, 7 x 41 / 2 is 143 in whole numbers, so 142 is still stage 2 and 143
    // is stage 3.
    const StepCase cases[] = {
        {"below 3 an over, stage 1", 119, 8, 40, 30},
        {"at 3 an over, stage 2", 120, 8, 40, 22},
        {"below 3.5 an over, stage 2", 139, 8, 40, 22},
        {"at 3.5 an over, stage 3", 140, 8, 40, 14},
        {"below 4 an over, stage 3", 159, 8, 40, 14},
        {"at 4 an over, stage 4 with the long chase", 160, 8, 40, 18},
        {"below 5 an over, stage 4", 199, 8, 40, 18},
        {"at 5 an over nothing ends, no final cut", 200, 8, 40, 42},
        {"7 x 41 / 2 truncated to 143, stage 2", 142, 8, 41, 22},
        {"7 x 41 / 2 truncated to 143, stage 3", 143, 8, 41, 14},
        {"two wickets in hand, stage 1", 119, 2, 40, 40},
        {"four wickets in hand, stage 3", 151, 4, 40, 26},
        {"two wickets in hand, stage 3", 151, 2, 40, 42},
        {"two in hand with 100 needed adds nothing", 100, 2, 40, 30},
        {"a long chase in stage 1", 501, 8, 200, 36},
        {"a long chase in stage 2", 501, 8, 167, 26},
        {"overs left below 0, stage 4", 120, 2, -5, 54},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ChaseBattingStep(c.need, c.wicketsInHand, c.oversLeft), c.step);
    }
}

TEST(ChaseSteps, TheFieldingSideEndsItsStagesAboveTheRunsTheOversAllow) {
    // Here a stage holds while the need is above its end, the reverse of the batting table. The
    // last rows have -2 overs left, so the ends turn negative: -6, -7, -8 and -10 are 3, 3.5, 4
    // and 5 times -2. A need equal to an end has left that stage, which is why each of them falls
    // in the next one.
    const StepCase cases[] = {
        {"above 3 an over, stage 1", 121, 10, 40, 14},
        {"at 3 an over, stage 4 without its final", 120, 10, 40, 30},
        {"few needed a wicket, stage 4", 109, 10, 40, 4},
        {"wickets falling, stage 1", 200, 2, 40, 44},
        {"a long chase in stage 1", 520, 8, 170, 38},
        {"a long chase in stage 4", 170, 8, 60, 46},
        {"overs left below 0, stage 1", 30, 1, -3, 30},
        {"past the target, stage 2", -6, 8, -2, 18},
        {"past the target, stage 3", -7, 8, -2, 14},
        {"past the target, stage 4", -8, 8, -2, 16},
        {"past the target, nothing ends", -10, 8, -2, 4},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ChaseFieldingStep(c.need, c.wicketsInHand, c.oversLeft), c.step);
    }
}

constexpr int kStriker = 2;
constexpr int kNonStriker = 5;
constexpr int kBowlerDue = 7;
constexpr int kOtherBowler = 8;

// The fourth innings, side 1 chasing 200 with 8 wickets in hand and 40 overs left of a five-day
// Test of 90 overs a day: the batting step is 42, the fielding step 30.
class Chase : public ::testing::Test {
  protected:
    void SetUp() override {
        SetUpMatch();
        const int battingSides[4] = {0, 1, 0, 1};
        // Side 0 has 400 + 99 = 499 and side 1 has 200 + 100 = 300, so side 1 needs 199 to draw
        // level and 200 to win.
        const int runs[4] = {400, 200, 99, 100};
        for (int innings = 0; innings < 4; ++innings) {
            CurrentTest->innings[innings].battingSide = std::uint16_t(battingSides[innings]);
            CurrentTest->innings[innings].fieldingSide = std::uint16_t(1 - battingSides[innings]);
            CurrentTest->innings[innings].runs = std::uint16_t(runs[innings]);
        }
        CurrentInnings = &CurrentTest->innings[3];
        CurrentInnings->state = kInningsInProgress;
        CurrentInnings->wickets = 2;
        Options.testDays = 5;
        Options.oversPerDay = 90;
        // On the last of the five days only today's overs count, 90 - 50 = 40 left.
        Current.day = 5;
        Current.oversToday = 50;
        Current.striker = kStriker;
        Current.nonStriker = kNonStriker;
        Current.bowler = kBowlerDue;
        Current.otherBowler = kOtherBowler;
        for (auto& aggression : Current.battingAggression) {
            aggression = 5;
        }
        for (auto& aggression : Current.bowlingAggression) {
            aggression = 5;
        }
        // Index 1 is the batting side in this innings and index 0 the fielding side.
        Current.teamAggression[0] = 5;
        Current.teamAggression[1] = 5;
    }
};

TEST_F(Chase, BatsmenRiseOnHalfTheStepAndBowlersFallOnHalfTheirs) {
    struct Case {
        const char* name;
        int batsmanAbove, battingTeamAbove, bowlerAbove, fieldingTeamAbove;
        int batting, bowling;
    };
    const Case cases[] = {
        {"at the steps", 21, 42, 15, 30, 5, 5},
        {"past the steps", 22, 43, 16, 31, 6, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case moves the marks and the aggression, so the match is built again before the
        // next one.
        SetUp();
        for (const int position : {kStriker, kNonStriker}) {
            // Half of the batting step 42 is 21 and half of the fielding step 30 is 15; the rows
            // use those gaps and then one run more.
            CurrentInnings->batsmen[position].runs = std::uint16_t(30 + c.batsmanAbove);
            Current.batsmanRunsMark[position] = 30;
        }
        for (const int position : {kBowlerDue, kOtherBowler}) {
            CurrentInnings->bowlers[position].runs = std::uint16_t(40 + c.bowlerAbove);
            Current.fielderRunsMark[position].runsMark = 40;
        }
        // The total stays at 100 and the marks are lowered, so the two teams' gaps can differ: 58
        // for a gap of 42, 70 for a gap of 30.
        Current.battingTeamMark = std::int16_t(100 - c.battingTeamAbove);
        Current.fieldingTeamMark = std::int16_t(100 - c.fieldingTeamAbove);
        EXPECT_FALSE(AdjustAggressionForChase());
        EXPECT_EQ(Current.battingAggression[kStriker], c.batting);
        EXPECT_EQ(Current.battingAggression[kNonStriker], c.batting);
        EXPECT_EQ(Current.teamAggression[1], c.batting);
        EXPECT_EQ(Current.bowlingAggression[kBowlerDue], c.bowling);
        EXPECT_EQ(Current.bowlingAggression[kOtherBowler], c.bowling);
        EXPECT_EQ(Current.teamAggression[0], c.bowling);
        EXPECT_EQ(CurrentInnings->state, kInningsInProgress);
    }
}

} // namespace
