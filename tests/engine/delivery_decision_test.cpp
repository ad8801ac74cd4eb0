// The decision of a delivery: its figures from the state of play, and the share of each outcome
// over many seeded deliveries against the shares its rules give.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "data/state.h"
#include "engine/condition_modifiers.h"
#include "engine/delivery_decision.h"
#include "engine/pace_class.h"
#include "engine/random_generator.h"
#include "engine/state.h"
#include "tests/engine/match_fixture.h"

namespace {

constexpr int kStriker = 2;
constexpr int kBowler = 7;

// The rows below fill this by position and each field is an int, so moving or inserting a field
// changes what every row means without a compile error.
struct Pairing {
    int scoringRate;
    int battingSkill;
    int battingAggression;
    int bowlingSkill;
    int bowlingType;
    int bowlingAggression;
    int teamAggression; // both sides
    int fatigue;
    int ballsFaced;
};

// Starts from the fixture's match and overwrites what the figures depend on, so SetUpMatch has to
// run first. Calling it again also undoes what an earlier case changed in these fields.
void SetUpPairing(const Pairing& p) {
    SetUpMatch();
    Current.striker = kStriker;
    Current.nonStriker = 3;
    Current.bowler = kBowler;
    PlayerStructure& batsman = SquadPlayer(kBattingSide, kStriker);
    batsman.scoringRate = std::uint8_t(p.scoringRate);
    batsman.battingSkill = std::uint8_t(p.battingSkill);
    batsman.morale = 3;
    PlayerStructure& bowler = Fielder(kBowler);
    bowler.bowlingSkill = std::uint8_t(p.bowlingSkill);
    bowler.bowlingType = std::int8_t(p.bowlingType);
    bowler.morale = 5;
    Current.battingAggression[kStriker] = std::uint16_t(p.battingAggression);
    Current.bowlingAggression[kBowler] = std::uint16_t(p.bowlingAggression);
    Current.teamAggression[0] = std::uint16_t(p.teamAggression);
    Current.teamAggression[1] = std::uint16_t(p.teamAggression);
    Current.fielders[kBowler].fatigue = std::uint16_t(p.fatigue);
    CurrentInnings->batsmen[kStriker].balls = std::uint16_t(p.ballsFaced);
    Current.weather = 12;
    Current.pitch = 40;
    // Set directly, without working out the ground's conditions, because SharesByTheRules reads
    // the same thresholds back when it sorts the draws into runs.
    RunThresholds = GroundRunThresholds{115, 148, 175, 185, 210};
    CurrentSeries.fieldingStrength = 1;
}

// The figures worked out by the rules of the delivery, step by step, from the same state.
DeliveryFigures FiguresByTheRules(const Pairing& p) {
    const PlayerStructure& batsman = SquadPlayer(kBattingSide, kStriker);
    const PlayerStructure& bowler = Fielder(kBowler);
    // Fatigue is read from the state and not from the pairing, since one of the change cases below
    // alters it after the set-up.
    const int f = Current.fielders[kBowler].fatigue;
    // The surcharges pile up as fatigue passes each limit. For 30 the sum is 7, and the two steps
    // passed below make it 9; for 66 it is 16 + 22 + 33 + 66 = 137, and all seven steps make it
    // 144.
    int fatigue = f / 4 + (f > 48 ? f / 3 : 0) + (f > 56 ? f / 2 : 0) + (f > 64 ? f : 0);
    for (const int step : {16, 24, 31, 37, 42, 46, 49}) {
        fatigue += f > step;
    }
    const int conditions = 2 * (PitchModifierForBowler(bowler) + BounceModifierForBowler(bowler) +
                                BallModifierForBowler(bowler) + WeatherModifierForBowler(bowler));
    // Pace classes count from 1 to 5, hence the subtraction for the index; the first three classes
    // share one value.
    const int pace = std::array{2, 2, 2, 7, 11}[GetBowlerPaceClass() - 1];
    // The division truncates towards zero, so a scoring rate of 11 gives 0 and not -1, while 10
    // gives -1.
    const int battingAttack = (p.scoringRate - 20) / 10 + p.teamAggression + p.battingAggression;
    const int bowlingAttack = p.teamAggression + p.bowlingAggression;
    // Each side's pressure is its own attack less two thirds of what the other's attack falls
    // short of 20. Attacks of 13 and 10 give a batting pressure of 13 - 20 / 3 = 7 and a bowling
    // pressure of 10 - 14 / 3 = 6.
    const int battingPressure = battingAttack - (20 - bowlingAttack) * 2 / 3;
    const int bowlingPressure = bowlingAttack - (20 - battingAttack) * 2 / 3;
    int strength = 2 * PitchModifier() + p.battingSkill * 5 / 2 + batsman.morale -
                   p.ballsFaced / 45 + 3 * BounceModifier() + BallModifier() +
                   2 * WeatherModifier() - 4 * kBattingSide;
    // The cap is applied after the floor and wins where they cross: skill 1 ends at no more than 4
    // despite the floor of 6, and skill 0 ends at 0. std::clamp would not do here, as it needs the
    // lower bound not to exceed the upper.
    strength = std::min(std::max(strength, 6), 4 * p.battingSkill);
    // The bowler's skill counts in both figures below with opposite signs: it raises his strength
    // and narrows the range in which one draw is a chance. Fatigue does the reverse.
    const int skillTerm =
        (GroundModifierForBowler(bowler) + bowler.bowlingSkill) * 5 / 2 + bowler.morale;
    const int bowlerStrength = std::max(skillTerm - fatigue - battingPressure - (pace + 1) / 2, 6);
    const int chanceRange = std::max(
        188 - skillTerm + fatigue - conditions - bowlingPressure - pace + 2 * kFieldingSide, 6);
    // The divisor is held at 1 or more because a batsman without skill has a strength of 0.
    const int ratio = std::clamp(bowlerStrength / std::max(strength, 1), 1, 5);
    return {battingAttack, bowlingAttack, battingPressure, strength, bowlerStrength,
            chanceRange,   ratio};
}

// Compares figure by figure, so that a failure names the one that differs.
void ExpectFigures(const DeliveryFigures& figures, const DeliveryFigures& expected) {
    EXPECT_EQ(figures.battingAttack, expected.battingAttack);
    EXPECT_EQ(figures.bowlingAttack, expected.bowlingAttack);
    EXPECT_EQ(figures.battingPressure, expected.battingPressure);
    EXPECT_EQ(figures.batsmanStrength, expected.batsmanStrength);
    EXPECT_EQ(figures.bowlerStrength, expected.bowlerStrength);
    EXPECT_EQ(figures.chanceRange, expected.chanceRange);
    EXPECT_EQ(figures.ratio, expected.ratio);
}

// The values index the shares and the counts, so kOutcomes has to match their number. kDot is a
// ball that beat the bat's figures, kNoRun a stroke that brought nothing; they are counted apart.
enum Outcome { kChance, kDot, kExtra, kSix, kFour, kThree, kTwo, kOne, kNoRun, kChanceOffStroke };
constexpr int kOutcomes = 10;
using Shares = std::array<double, kOutcomes>;

Outcome OutcomeOf(const DeliveryDecision& d) {
    switch (d.kind) {
    case DeliveryKind::kChance:
        return kChance;
    case DeliveryKind::kDotBall:
        return kDot;
    case DeliveryKind::kExtra:
        return kExtra;
    case DeliveryKind::kStroke:
        break;
    }
    // Tested before the runs, so a stroke that gives a chance is counted once, as a chance,
    // whatever its runs say.
    if (d.chanceOffStroke) {
        return kChanceOffStroke;
    }
    switch (d.runs) {
    case 6:
        return kSix;
    case 4:
        return kFour;
    case 3:
        return kThree;
    case 2:
        return kTwo;
    case 1:
        return kOne;
    default:
        return kNoRun;
    }
}

// The exact share of each outcome: every draw is uniform over its range.
Shares SharesByTheRules(const DeliveryFigures& f) {
    const GroundRunThresholds t = RunThresholds;
    const int fielding = CurrentSeries.fieldingStrength;
    Shares stroke{};
    // Widens with the batting pressure, which puts the high draws needed for a six within reach. A
    // pressure of 7 gives draws of 0 to 206, a pressure of 30 gives 0 to 229.
    const int strokeRange = f.battingPressure + 200;
    for (int r = 0; r < strokeRange; ++r) {
        Outcome o = kNoRun;
        const int s = r + OutfieldModifier() - fielding;
        // With a bowling attack of 10 the draw loses 6, so 206 comes to 200 and misses a threshold
        // of 210. With a bowling attack of 20 nothing is lost, and 210 to 229 are sixes, 20 draws
        // of 230.
        if (r - (20 - f.bowlingAttack) * 2 / 3 >= t.t6) {
            o = kSix;
        } else if (f.battingAttack / 5 >= r - fielding) {
            // The lowest draws end here: a batting attack of 13 and a fielding strength of 1 make
            // it 2 >= r - 1, so draws 0 to 3. This comes before the run thresholds, as the order
            // of the tests settles a draw that meets several.
            o = kChanceOffStroke;
        } else if (s > t.t4) {
            // From here down the thresholds must be exceeded, whereas a six needs only to equal
            // its own: a sum of 185 against t4 = 185 is still a three.
            o = kFour;
        } else if (s > t.t3) {
            o = kThree;
        } else if (s > t.t2) {
            o = kTwo;
        } else if (s > t.t1) {
            o = kOne;
        }
        stroke[o] += 1.0 / strokeRange;
    }
    Shares shares{};
    for (int r1 = 1; r1 <= f.batsmanStrength; ++r1) {
        const double p1 = 1.0 / f.batsmanStrength;
        // The lowest draw against the batsman's strength is a chance by itself, so a strength of 4
        // gives a chance on a quarter of the balls before the second draw counts.
        if (r1 == 1) {
            shares[kChance] += p1;
            continue;
        }
        shares[kChance] += p1 / f.chanceRange;
        // The weight of one pair of draws, the batsman's r1 and the bowler's beaten, once the
        // chance draw has been survived.
        const double played = p1 * (f.chanceRange - 1) / f.chanceRange / f.bowlerStrength;
        for (int beaten = 0; beaten < f.bowlerStrength; ++beaten) {
            // With r1 = 10 and a ratio of 1, a beaten draw of 10 or more is a dot ball, 6 to 9 an
            // extra, and 0 to 5 goes on to the stroke draw.
            const int v = r1 * f.ratio - beaten;
            if (v <= 0) {
                shares[kDot] += played;
            } else if (v <= 4) {
                shares[kExtra] += played;
            } else {
                for (int o = 0; o < kOutcomes; ++o) {
                    // The stroke shares add up to 1, so this hands out the whole weight of the
                    // pair; their entries for chance, dot and extra are 0.
                    shares[o] += played * stroke[o];
                }
            }
        }
    }
    return shares;
}

class DeliveryDecisionShares : public ::testing::TestWithParam<Pairing> {};

TEST_P(DeliveryDecisionShares, FiguresAndSharesFollowTheRules) {
    const Pairing p = GetParam();
    SetUpPairing(p);
    const DeliveryFigures expected = FiguresByTheRules(p);
    // Worked out once and used for all the deliveries below, so the counts depend on the draws
    // alone.
    const DeliveryFigures figures = WorkOutDeliveryFigures(CurrentPairing());
    ExpectFigures(figures, expected);

    const Shares shares = SharesByTheRules(expected);
    constexpr int kDeliveries = 200000;
    std::array<int, kOutcomes> counts{};
    // A fixed seed makes the counts repeat from run to run, so the tolerance below cannot fail now
    // and then by luck.
    SeedRandom(20261219);
    for (int i = 0; i < kDeliveries; ++i) {
        ++counts[OutcomeOf(DecideDelivery(figures))];
    }
    for (int o = 0; o < kOutcomes; ++o) {
        SCOPED_TRACE(testing::Message() << "outcome " << o);
        const double observed = double(counts[o]) / kDeliveries;
        // An outcome out of reach must not occur even once. Its standard error would be 0 as well,
        // which leaves no tolerance to speak of.
        if (shares[o] == 0) {
            EXPECT_EQ(counts[o], 0);
            continue;
        }
        // Five standard errors of a share of this many deliveries.
        const double error = 5 * std::sqrt(shares[o] * (1 - shares[o]) / kDeliveries);
        // For a share of 0.25 the tolerance comes to about 0.0048.
        EXPECT_NEAR(observed, shares[o], error);
    }
}

// The fatigues of 30, 66 and 130 become deductions of 9, 144 and 277, so the rows reach each of
// the surcharges.
INSTANTIATE_TEST_SUITE_P(
    Pairings, DeliveryDecisionShares,
    ::testing::Values(
        // Steady batsman against a tiring medium-pacer: no six is within reach.
        Pairing{50, 45, 5, 40, 16, 5, 5, 30, 60},
        // All-out attack against a fast bowler: sixes and boundaries.
        Pairing{120, 70, 10, 55, 64, 10, 10, 10, 0},
        // A leg spinner, worn out, to a weak batsman.
        Pairing{30, 8, 2, 30, 2, 3, 4, 66, 200},
        // An off spinner kept on far beyond his strength.
        Pairing{60, 50, 5, 60, 1, 6, 5, 130, 30},
        // A batsman of skill 1 is beaten on at least a quarter of his balls.
        Pairing{40, 1, 5, 50, 8, 5, 5, 0, 0}));

// The bowler's share of the figures is kept from one delivery to the next: each of its inputs
// changed between two deliveries must show in the second one's figures.
TEST(DeliveryDecision, TheFiguresFollowEveryChangeOfTheBowlerGroundAndConditions) {
    const Pairing p{50, 45, 5, 40, 16, 5, 5, 30, 60};
    // The changes are lambdas without captures, as a plain function pointer requires, so they can
    // reach the global state alone.
    const struct {
        const char* change;
        void (*apply)();
    } cases[] = {
        {"bowling type", [] { Fielder(kBowler).bowlingType = 64; }},
        {"bowling skill", [] { Fielder(kBowler).bowlingSkill = 47; }},
        {"morale", [] { Fielder(kBowler).morale = 1; }},
        {"no bowler set", [] { Current.bowler = kBowler + 11; }},
        {"fatigue", [] { Current.fielders[kBowler].fatigue = 61; }},
        {"ground's help", [] { GroundTable[0].help.mediumFast = -3; }},
        {"another ground", [] { CurrentTest->ground = 1; }},
        {"no ground", [] { CurrentTest->ground = 30000; }},
        {"pitch", [] { Current.pitch = 640; }},
        {"bounce", [] { Current.bounce = 350; }},
        {"ball's wear", [] { Current.ballWear = 120; }},
        {"weather", [] { Current.weather = 31; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        SetUpPairing(p);
        // Eight different values, so a lookup of the wrong entry gives another number. They are
        // set again for each case because one of the cases changes an entry.
        GroundTable[0].help = GroundHelp{0, 1, 2, 3, -1, 4, -2, 5};
        // The result is dropped on purpose: this call lets the engine keep the bowler's share of
        // the unchanged state, without which the second call could not show a stale one.
        WorkOutDeliveryFigures(CurrentPairing());
        c.apply();
        ExpectFigures(WorkOutDeliveryFigures(CurrentPairing()), FiguresByTheRules(p));
    }
}

// The batsman's part of the batting attack is looked up by his scoring rate, and the other side's
// part of a pressure for the attacks that aggressions of 0 to 10 give and worked out for any
// other: where the divisions truncate towards zero, at either end of that range and past it, the
// attacks and pressures must come out as the rules give them.
TEST(DeliveryDecision, TheAttacksAndPressuresFollowTheRulesInAndBeyondTheAggressionsRange) {
    // At 21 the shortfall is -1 and -2 / 3 truncates to 0, so the pressure stays 21, where
    // rounding down would give 22. Attacks of 30, 31 and 32 take shortfalls of -20 / 3, -22 / 3
    // and -24 / 3, which give -6, -7 and -8.
    const struct {
        const char* attacks;
        Pairing pairing;
    } cases[] = {
        {"both 0", {20, 45, 0, 40, 16, 0, 0, 30, 60}},
        {"both 20", {20, 45, 10, 40, 16, 10, 10, 30, 60}},
        {"both 21", {20, 45, 11, 40, 16, 11, 10, 30, 60}},
        {"batting -2", {0, 45, 0, 40, 16, 0, 0, 30, 60}},
        {"batting -1", {5, 45, 0, 40, 16, 0, 0, 30, 60}},
        {"batting 30, bowling 31", {20, 45, 20, 40, 16, 21, 10, 30, 60}},
        {"batting 31, bowling 32", {20, 45, 21, 40, 16, 22, 10, 30, 60}},
        {"batting 32, bowling 31", {20, 45, 22, 40, 16, 21, 10, 30, 60}},
        {"scoring rate 10", {10, 45, 5, 40, 16, 5, 5, 30, 60}},
        {"scoring rate 11", {11, 45, 5, 40, 16, 5, 5, 30, 60}},
        {"scoring rate 255", {255, 45, 5, 40, 16, 5, 5, 30, 60}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attacks);
        SetUpPairing(c.pairing);
        ExpectFigures(WorkOutDeliveryFigures(CurrentPairing()), FiguresByTheRules(c.pairing));
    }
}

TEST(DeliveryDecision, ABatsmanWithoutSkillDividesAsIfHeHadOne) {
    SetUpPairing(Pairing{50, 0, 5, 40, 16, 5, 5, 0, 0});
    const DeliveryFigures figures = WorkOutDeliveryFigures(CurrentPairing());
    EXPECT_EQ(figures.batsmanStrength, 0);
    // With a divisor of 1 the quotient is the bowler's strength itself, and since that is at least
    // 6 the ratio ends at 5.
    EXPECT_EQ(figures.ratio, std::clamp(figures.bowlerStrength, 1, 5));
    SeedRandom(7);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(DecideDelivery(figures).kind, DeliveryKind::kChance);
    }
}

TEST(DeliveryDecision, BothFirstDrawsAreTakenEvenWhenTheFirstMakesAChance) {
    SetUpPairing(Pairing{50, 45, 5, 40, 16, 5, 5, 30, 60});
    const DeliveryFigures figures = WorkOutDeliveryFigures(CurrentPairing());
    // The 0 makes the chance and the 5 goes to the second draw. Were that draw skipped, the Draw
    // below would return 5 instead of 17, and a sequence of seeded draws would run differently
    // from then on.
    ScriptRandomValues({0, 5, 17});
    EXPECT_EQ(DecideDelivery(figures).kind, DeliveryKind::kChance);
    EXPECT_EQ(Draw(100), 17);
}

} // namespace
