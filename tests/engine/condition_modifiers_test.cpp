// The condition modifiers of bowler and batsman, the pace class and the fielders' rest.
#include <gtest/gtest.h>

#include "data/state.h"
#include "engine/condition_modifiers.h"
#include "engine/fielder_rest.h"
#include "engine/pace_class.h"
#include "tests/engine/match_fixture.h"

namespace {

// These tests write playing conditions straight into the global Current record, give a fielder a
// bowling type, and compare each modifier function with hand-worked tables. SetUpMatch comes
// first, because the modifiers read the match through Current and CurrentTest and not through
// arguments. The bowler's modifiers are checked one by one and then as a sum, the batsman's as the
// weighted total a delivery uses. The later tests cover the ground's help, the pace class of an
// over and the fielders' recovery from fatigue, each with values at the edges of its range.
struct Conditions {
    int pitch;
    int bounce;
    int ballWear;
    int weather;
};

void SetConditions(const Conditions& conditions) {
    Current.pitch = std::uint16_t(conditions.pitch);
    Current.bounce = std::uint16_t(conditions.bounce);
    Current.ballWear = std::uint16_t(conditions.ballWear);
    Current.weather = std::uint16_t(conditions.weather);
}

// A bowling type counts when it is -1 or a single bit from 1 to 64. The values 0, 3, 65, -128 and
// 127 are none of these and must give 0 for all four modifiers, as the keeper's -1 does too.
TEST(ConditionModifiers, TheBowlersModifiersFollowHisKindAndTheConditions) {
    struct Case {
        int bowlingType;
        Conditions conditions;
        int pitch, bounce, ball, weather;
    };
    const Case cases[] = {
        {64, {0, 0, 0, 0}, -1, 2, 2, 0},         // fast on a new surface
        {32, {600, 250, 110, 31}, 1, -1, -2, 1}, // fast medium, very overcast
        {16, {1300, 900, 600, 12}, 6, 2, -3, 0}, // columns beyond 8 are held at 8
        {8, {150, 300, 50, 20}, -1, -1, 0, 1},
        {1, {1199, 899, 224, 25}, 6, 3, 2, -2},
        {2, {0, 0, 0, 38}, -1, 1, 1, -2}, // bad light uses the very overcast column
        {4, {0, 0, 0, 44}, -1, 1, 1, -2}, // so does rain
        {8, {0, 0, 0, 44}, -2, 1, 1, 3},
        {-1, {600, 250, 110, 31}, 0, 0, 0, 0}, // a keeper gets nothing
        {0, {600, 250, 110, 31}, 0, 0, 0, 0},
        {3, {600, 250, 110, 31}, 0, 0, 0, 0},
        // Just past the types the game knows, and the ends of a byte.
        {65, {600, 250, 110, 31}, 0, 0, 0, 0},
        {-128, {600, 250, 110, 31}, 0, 0, 0, 0},
        {127, {600, 250, 110, 31}, 0, 0, 0, 0},
    };
    SetUpMatch();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bowlingType);
        SetConditions(c.conditions);
        PlayerStructure& bowler = Fielder(0);
        bowler.bowlingType = std::int8_t(c.bowlingType);
        EXPECT_EQ(PitchModifierForBowler(bowler), c.pitch);
        EXPECT_EQ(BounceModifierForBowler(bowler), c.bounce);
        EXPECT_EQ(BallModifierForBowler(bowler), c.ball);
        EXPECT_EQ(WeatherModifierForBowler(bowler), c.weather);
        // The total is the plain unweighted sum of the four parts. The fast medium row gives 1 - 1
        // - 2 + 1 = -1.
        EXPECT_EQ(ConditionsModifierForBowler(bowler), c.pitch + c.bounce + c.ball + c.weather);
    }
}

// The batsman's modifiers take no player, so conditions alone decide them. The outfield column
// fits 10 less the outfield divided by 25 in whole numbers: 24 still gives 10, 250 gives 0 and 499
// gives 10 - 19 = -9. In the weighted total bounce counts three times, pitch and weather twice and
// the ball once, so the second row comes to -2 + 6 - 1 + 0 = 3.
TEST(ConditionModifiers, TheBatsmansModifiersFollowTheConditions) {
    struct Case {
        Conditions conditions;
        int outfield;
        int pitch, bounce, ball, weather, outfieldModifier;
    };
    const Case cases[] = {
        {{0, 0, 0, 0}, 0, 3, 0, 1, 1, 10},
        {{450, 250, 130, 29}, 24, -1, 2, -1, 0, 10},
        {{2000, 1000, 900, 34}, 499, -4, -3, -2, -1, -9},
        {{0, 0, 0, 44}, 250, 3, 0, 1, -1, 0},
    };
    SetUpMatch();
    for (const Case& c : cases) {
        SetConditions(c.conditions);
        Current.outfield = std::uint16_t(c.outfield);
        EXPECT_EQ(PitchModifier(), c.pitch);
        EXPECT_EQ(BounceModifier(), c.bounce);
        EXPECT_EQ(BallModifier(), c.ball);
        EXPECT_EQ(WeatherModifier(), c.weather);
        EXPECT_EQ(OutfieldModifier(), c.outfieldModifier);
        // As a delivery weighs them for the batsman's strength.
        EXPECT_EQ(ReadDeliveryConditions(Fielder(0)).batsman,
                  2 * c.pitch + 3 * c.bounce + c.ball + 2 * c.weather);
    }
}

TEST(ConditionModifiers, TheGroundHelpsEachBowlingTypeAndNoGroundHelpsNone) {
    SetUpMatch();
    // The first number, 4, is the ground's size. The seven after it belong to the type bits 1, 2,
    // 4 and so on up to 64, in that order, so type 8 reads the fourth of them, -1.
    GroundTable[0].help = GroundHelp{4, 1, 2, 3, -1, -2, -3, 5};
    // The ground's size is no bowler's help, whatever his type.
    const int types[] = {1, 2, 4, 8, 16, 32, 64, 0, -1, 3, 65, -128, 127};
    const int helps[] = {1, 2, 3, -1, -2, -3, 5, 0, 0, 0, 0, 0, 0};
    PlayerStructure& bowler = Fielder(0);
    for (int i = 0; i < 13; ++i) {
        bowler.bowlingType = std::int8_t(types[i]);
        EXPECT_EQ(GroundModifierForBowler(bowler), helps[i]) << types[i];
        EXPECT_EQ(GroundHelpForBowlingType(GroundTable[0].help, types[i]), helps[i]) << types[i];
    }
    // 128 and -65 go to the lookup directly: it takes a plain int, and 128 would not fit the
    // player's signed byte.
    EXPECT_EQ(GroundHelpForBowlingType(GroundTable[0].help, 128), 0);
    EXPECT_EQ(GroundHelpForBowlingType(GroundTable[0].help, -65), 0);
    bowler.bowlingType = 64;
    // Type 64 got 5 on this ground in the loop above, so the 0 here comes from the ground number
    // 65535, which stands for no ground.
    CurrentTest->ground = 65535;
    EXPECT_EQ(GroundModifierForBowler(bowler), 0);
}

// Type -1 gives class 2, the types 1 to 8 give 3, 16 and 32 give 4, and 64 gives 5. Anything else
// falls back to 4, and so does a bowler index of 65535, which must not be used to look up a
// fielder.
TEST(PaceClass, TheBowlersTypeGivesTheMinutesOfHisOverAndNoBowlerCountsAsFour) {
    // The last four lie just past either end of the types the game knows, and at the ends of a
    // byte.
    const int types[] = {-1, 1, 2, 4, 8, 16, 32, 64, 0, 3, -2, 65, -128, 127};
    const int classes[] = {2, 3, 3, 3, 3, 4, 4, 5, 4, 4, 4, 4, 4, 4};
    for (int i = 0; i < 14; ++i) {
        EXPECT_EQ(PaceClassOfBowlingType(types[i]), classes[i]) << types[i];
    }
    SetUpMatch();
    Fielder(3).bowlingType = 64;
    Current.bowler = 3;
    EXPECT_EQ(GetBowlerPaceClass(), 5);
    Current.bowler = 65535;
    EXPECT_EQ(GetBowlerPaceClass(), 4);
}

// Fatigue is an unsigned 16-bit number, so taking 2 from 1 without a check would wrap to 65535 and
// not stop at 0. The start value 65535 shows that large numbers are not mistaken for negative
// ones: it becomes 65533. The rest after an over equals a rest of 1, and spellLimit must stay
// untouched.
TEST(FielderRest, FatigueFallsByTheRestNotBelowZero) {
    struct Case {
        void (*rest)();
        int after[11];
    };
    const int before[] = {0, 1, 2, 5, 100, 65535, 0, 0, 0, 0, 3};
    const Case cases[] = {
        {[] { RestFielders(2); }, {0, 0, 0, 3, 98, 65533, 0, 0, 0, 0, 1}},
        {[] { RestFielders(1); }, {0, 0, 1, 4, 99, 65534, 0, 0, 0, 0, 2}},
        {RestFieldersAfterOver, {0, 0, 1, 4, 99, 65534, 0, 0, 0, 0, 2}},
    };
    for (const Case& c : cases) {
        SetUpMatch();
        for (int i = 0; i < 11; ++i) {
            Current.fielders[i].fatigue = std::uint16_t(before[i]);
            Current.fielders[i].spellLimit = 7;
        }
        c.rest();
        for (int i = 0; i < 11; ++i) {
            EXPECT_EQ(Current.fielders[i].fatigue, c.after[i]) << i;
            EXPECT_EQ(Current.fielders[i].spellLimit, 7) << i;
        }
    }
}

} // namespace
