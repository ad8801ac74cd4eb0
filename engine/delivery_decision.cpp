// What a delivery comes to, decided from the players, the conditions and the generator's draws.
#include "engine/delivery_decision.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "data/state.h"
#include "engine/condition_modifiers.h"
#include "engine/pace_class.h"
#include "engine/random_generator.h"
#include "engine/rule_tables.h"
#include "engine/state.h"
#include "engine/test_access.h"

namespace {

// The bowler's tiredness tells more and more as his fatigue grows.
constexpr int WorkOutFatiguePenalty(int f) {
    int penalty = (f > 48 ? f / 3 : 0) + f / 4;
    for (const int step : {16, 24, 31, 37, 42, 46, 49}) {
        penalty += f > step ? 1 : 0;
    }
    penalty += f > 56 ? f / 2 : 0;
    penalty += f > 64 ? f : 0;
    return penalty;
}

// The penalties of the fatigues a bowler commonly reaches.
constexpr int kTabledFatigues = 128;
constexpr auto kFatiguePenalties = Tabled<std::int16_t, kTabledFatigues>(WorkOutFatiguePenalty);

int FatiguePenalty(int f) {
    return f < kTabledFatigues ? kFatiguePenalties[f] : WorkOutFatiguePenalty(f);
}

constexpr int PacePenaltyByRule(int paceClass) {
    switch (paceClass) {
    case 3:
        return 2;
    case 4:
        return 7;
    case 5:
        return 11;
    default:
        return 2;
    }
}

// A pace class's penalty, and the half of it, rounded up, that the bowler's strength takes.
struct PacePenalties {
    int whole;
    int half;
};

constexpr PacePenalties PacePenaltiesByRule(int paceClass) {
    const int whole = PacePenaltyByRule(paceClass);
    return {whole, (whole + 1) / 2};
}

// The penalties of the pace classes 0 to 5, read in place of the switch, whose branches the
// changes of bowler mispredict.
constexpr auto kPacePenalties = Tabled<PacePenalties, 6>(PacePenaltiesByRule);

PacePenalties PacePenaltiesOf(int paceClass) {
    const unsigned index = unsigned(paceClass);
    return index < kPacePenalties.size() ? kPacePenalties[index] : PacePenaltiesByRule(paceClass);
}

// The batsman's own part of the batting attack, (scoring rate - 20) / 10, for every scoring rate.
static_assert(std::is_same_v<decltype(PlayerStructure::scoringRate), std::uint8_t>);
constexpr auto kScoringRateParts =
    Tabled<std::int8_t, 256>([](int rate) { return (rate - 20) / 10; });

// What the other side's attack takes off a side's pressure.
constexpr int WorkOutOpposingPart(int opposingAttack) {
    return (20 - opposingAttack) * 2 / 3;
}

// The parts of the attacks that aggressions of 0 to 10 give, and some beyond: a power of two,
// so that one test of both attacks together finds them in the table.
constexpr int kTabledAttacks = 32;
static_assert((kTabledAttacks & (kTabledAttacks - 1)) == 0);
constexpr auto kOpposingParts = Tabled<std::int8_t, kTabledAttacks>(WorkOutOpposingPart);

// Each side's attack less what the other side's attack takes off it.
struct Pressures {
    int batting;
    int bowling;
};

Pressures PressuresOf(int battingAttack, int bowlingAttack) {
    if ((unsigned(battingAttack) | unsigned(bowlingAttack)) < kTabledAttacks) [[likely]] {
        return {battingAttack - kOpposingParts[bowlingAttack],
                bowlingAttack - kOpposingParts[battingAttack]};
    }
    return {battingAttack - WorkOutOpposingPart(bowlingAttack),
            bowlingAttack - WorkOutOpposingPart(battingAttack)};
}

// What a delivery's figures take from the bowler's record and spell, the Test ground and the
// conditions; laid out without padding, so that two of them compare as their bytes.
struct BowlerInputs {
    GroundHelp groundHelp; // all 0 for no ground, which helps no one
    // The bowler's record from his bowling type to his bowling skill, his morale between, copied
    // at once; the other fields among them come along and could at most have the terms worked
    // out again for nothing.
    std::uint8_t record[8];
    // The ball wear, bounce, outfield, pitch and weather, which lie side by side in the state of
    // play and are copied at once; the outfield comes along and, as it changes seldom, only now
    // and then has the terms worked out again for nothing.
    std::uint16_t conditions[5];
    std::uint16_t fatigue;
    std::uint8_t fieldingSide;
    std::uint8_t noBowlerSet;
};
static_assert(std::has_unique_object_representations_v<BowlerInputs>);

bool operator==(const BowlerInputs& a, const BowlerInputs& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The terms of the figures worked out from those inputs.
struct BowlerTerms {
    int strength;    // the bowler's strength before the batting side's pressure
    int chanceRange; // before the bowling side's pressure
    int batsmanConditions;
};

BowlerInputs ReadBowlerInputs(const PlayerStructure& bowler, int bowlerPosition, int fielding) {
    BowlerInputs inputs{};
    static_assert(offsetof(PlayerStructure, bowlingSkill) -
                      offsetof(PlayerStructure, bowlingType) ==
                  sizeof inputs.record - 1);
    static_assert(offsetof(PlayerStructure, morale) > offsetof(PlayerStructure, bowlingType) &&
                  offsetof(PlayerStructure, morale) < offsetof(PlayerStructure, bowlingSkill));
    std::memcpy(inputs.record, &bowler.bowlingType, sizeof inputs.record);
    inputs.noBowlerSet = Current.bowler > 10 ? 1 : 0;
    inputs.fatigue = Current.fielders[bowlerPosition].fatigue;
    inputs.fieldingSide = std::uint8_t(fielding);
    inputs.groundHelp = TestGroundHelp();
    static_assert(offsetof(CurrentStructure, weather) - offsetof(CurrentStructure, ballWear) ==
                  sizeof inputs.conditions - sizeof inputs.conditions[0]);
    std::memcpy(inputs.conditions, &Current.ballWear, sizeof inputs.conditions);
    return inputs;
}

// Out of line: worked out about once an over, it would otherwise take registers from every
// delivery. The terms are written field by field where they are kept: returned, they were put
// together in parts and read back whole, a read that waits for its parts to reach the cache.
[[gnu::noinline]] void WorkOutBowlerTerms(const PlayerStructure& bowler, const BowlerInputs& inputs,
                                          BowlerTerms& terms) {
    const int skillTerm =
        (GroundHelpForBowlingType(inputs.groundHelp, bowler.bowlingType) + bowler.bowlingSkill) *
            5 / 2 +
        bowler.morale;
    const int fatigue = FatiguePenalty(inputs.fatigue);
    // The bowler's pace class as GetBowlerPaceClass() has it, from his record at hand.
    const PacePenalties pace =
        PacePenaltiesOf(inputs.noBowlerSet ? 4 : PaceClassOfBowlingType(bowler.bowlingType));
    const DeliveryConditions conditions = ReadDeliveryConditions(bowler);
    terms.strength = skillTerm - fatigue - pace.half;
    terms.chanceRange =
        188 - skillTerm + fatigue - 2 * conditions.bowler - pace.whole + 2 * inputs.fieldingSide;
    terms.batsmanConditions = conditions.batsman;
}

// The bowler's terms change with the bowler, his fatigue and the conditions, which move from over
// to over and at a boundary, so the balls of an over mostly share them: they are kept with their
// inputs and worked out again when those differ.
const BowlerTerms& BowlerTermsOf(const PlayerStructure& bowler, int bowlerPosition, int fielding) {
    // Until the first delivery they are kept with inputs that no delivery has: "no bowler set"
    // is 0 or 1.
    static BowlerInputs keptInputs = [] {
        BowlerInputs none{};
        none.noBowlerSet = 2;
        return none;
    }();
    static BowlerTerms keptTerms{};
    const BowlerInputs inputs = ReadBowlerInputs(bowler, bowlerPosition, fielding);
    if (!(inputs == keptInputs)) {
        WorkOutBowlerTerms(bowler, inputs, keptTerms);
        keptInputs = inputs;
    }
    return keptTerms;
}

} // namespace

DeliveryFigures WorkOutDeliveryFigures(const DeliveryPairing& pairing) {
    const int batting = pairing.batting;
    const int fielding = pairing.fielding;
    const int striker = pairing.striker;
    const int bowlerPosition = pairing.bowler;
    const PlayerStructure& batsman = XIPlayer(batting, striker);
    const PlayerStructure& bowler = XIPlayer(fielding, bowlerPosition);

    const BowlerTerms& terms = BowlerTermsOf(bowler, bowlerPosition, fielding);

    DeliveryFigures figures{};
    figures.battingAttack = kScoringRateParts[batsman.scoringRate] +
                            Current.teamAggression[batting] + Current.battingAggression[striker];
    figures.bowlingAttack =
        Current.teamAggression[fielding] + Current.bowlingAggression[bowlerPosition];
    const Pressures pressures = PressuresOf(figures.battingAttack, figures.bowlingAttack);
    figures.battingPressure = pressures.batting;
    const int bowlingPressure = pressures.bowling;

    const int skill = batsman.battingSkill;
    int strength = terms.batsmanConditions + skill * 5 / 2 + batsman.morale -
                   CurrentInnings->batsmen[striker].balls / 45 - 4 * batting;
    strength = std::max(strength, 6);
    figures.batsmanStrength = std::min(strength, 4 * skill);

    figures.bowlerStrength = std::max(terms.strength - figures.battingPressure, 6);
    figures.chanceRange = std::max(terms.chanceRange - bowlingPressure, 6);
    // A batsman who was never given a skill has no strength; he divides as if he had one.
    figures.ratio = std::clamp(figures.bowlerStrength / std::max(figures.batsmanStrength, 1), 1, 5);
    return figures;
}

// With its draws inlined, as every delivery takes it.
[[gnu::flatten]] DeliveryDecision DecideDelivery(const DeliveryFigures& figures) {
    const int r1 = Draw(figures.batsmanStrength) + 1;
    const int r2 = Draw(figures.chanceRange) + 1;
    if (r1 == 1 || r2 >= figures.chanceRange) {
        return {DeliveryKind::kChance, 0, false};
    }
    const int beaten = Draw(figures.bowlerStrength);
    const int v = r1 * figures.ratio - beaten;
    if (v <= 0) {
        return {DeliveryKind::kDotBall, 0, false};
    }
    if (v <= 4) {
        return {DeliveryKind::kExtra, 0, false};
    }
    const int r = Draw(figures.battingPressure + 200);
    // The draw less the bowling side's part of the batting pressure, which the figures hold as
    // the difference of the batting attack and that pressure.
    if (r + figures.battingPressure - figures.battingAttack >= RunThresholds.t6) {
        return {DeliveryKind::kStroke, 6, false};
    }
    const int fielding = CurrentSeries.fieldingStrength;
    const int s = r + OutfieldModifier() - fielding;
    int runs = 0;
    if (s > RunThresholds.t4) {
        runs = 4;
    } else if (s > RunThresholds.t3) {
        runs = 3;
    } else if (s > RunThresholds.t2) {
        runs = 2;
    } else if (s > RunThresholds.t1) {
        runs = 1;
    }
    return {DeliveryKind::kStroke, runs, figures.battingAttack / 5 >= r - fielding};
}
