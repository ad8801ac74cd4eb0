// The modifiers that the conditions of the Test in play give the bowler and the batsman.
#include "engine/condition_modifiers.h"

#include <algorithm>
#include <cstdint>

#include "data/state.h"
#include "engine/test_access.h"

namespace {

enum BowlingKind { kFast, kMedium, kSpin, kNoKind };

using KindRows = std::int8_t[3][9];

constexpr KindRows kPitchForBowler = {
    {-1, 0, 0, 0, 1, 2, 3, 4, 5}, {-2, -1, 0, 1, 2, 3, 4, 5, 6}, {-1, 0, 1, 2, 3, 4, 5, 6, 7}};
constexpr KindRows kBounceForBowler = {
    {2, 2, -1, 0, 1, 1, 2, 2, 3}, {1, 1, 0, -1, 0, 1, 1, 2, 2}, {1, 1, 0, 0, 1, 1, 2, 2, 3}};
constexpr KindRows kBallForBowler = {{2, 2, 1, -1, -2, -2, -2, -3, -4},
                                     {1, 1, 0, 0, -1, -2, -2, -2, -3},
                                     {1, 1, 0, 0, 0, 1, 2, 2, 2}};
constexpr std::int8_t kWeatherForBowler[3][7] = {
    {0, 0, 0, 0, 0, 0, 1}, {-1, 0, 0, 0, 1, 2, 3}, {0, 0, 0, 0, -1, -2, -2}};

constexpr std::int8_t kPitchForBatsman[9] = {3, 1, 0, -1, -2, -2, -3, -3, -4};
constexpr std::int8_t kBounceForBatsman[9] = {0, 1, 2, 1, 0, -1, -1, -2, -3};
constexpr std::int8_t kBallForBatsman[9] = {1, 0, 0, 0, 0, -1, -1, -2, -2};
constexpr std::int8_t kWeatherForBatsman[7] = {1, 0, 0, 0, 0, 0, -1};

BowlingKind KindOf(int bowlingType) {
    switch (bowlingType) {
    case 1:
    case 2:
    case 4:
        return kSpin;
    case 8:
    case 16:
        return kMedium;
    case 32:
    case 64:
        return kFast;
    default:
        return kNoKind;
    }
}

// A condition value's column: value / divisor, at most 8.
int Column(int value, int divisor) {
    return std::clamp(value / divisor, 0, 8);
}

// The columns of the state of play's conditions.
int PitchColumn() {
    return Column(Current.pitch, 150);
}
int BounceColumn() {
    return Column(Current.bounce, 100);
}
int BallColumn() {
    return Column(Current.ballWear, 25);
}
// The weather's class as a column of the weather tables, which stop at very overcast.
int WeatherColumn() {
    return std::clamp(Current.weather / 5, 0, 6);
}

int ForBowler(const KindRows& rows, int bowlingType, int column) {
    const BowlingKind kind = KindOf(bowlingType);
    return kind == kNoKind ? 0 : rows[kind][column];
}

} // namespace

int PitchModifierForBowlingType(int bowlingType, int pitch) {
    return ForBowler(kPitchForBowler, bowlingType, Column(pitch, 150));
}

int PitchModifierForBowler(const PlayerStructure& player) {
    return ForBowler(kPitchForBowler, player.bowlingType, PitchColumn());
}

int BounceModifierForBowler(const PlayerStructure& player) {
    return ForBowler(kBounceForBowler, player.bowlingType, BounceColumn());
}

int BallModifierForBowler(const PlayerStructure& player) {
    return ForBowler(kBallForBowler, player.bowlingType, BallColumn());
}

int WeatherModifierForBowler(const PlayerStructure& player) {
    const BowlingKind kind = KindOf(player.bowlingType);
    return kind == kNoKind ? 0 : kWeatherForBowler[kind][WeatherColumn()];
}

int ConditionsModifierForBowler(const PlayerStructure& player) {
    return ReadDeliveryConditions(player).bowler;
}

DeliveryConditions ReadDeliveryConditions(const PlayerStructure& bowler) {
    const int pitch = PitchColumn();
    const int bounce = BounceColumn();
    const int ball = BallColumn();
    const int weather = WeatherColumn();
    DeliveryConditions conditions{};
    const BowlingKind kind = KindOf(bowler.bowlingType);
    if (kind != kNoKind) {
        conditions.bowler = kPitchForBowler[kind][pitch] + kBounceForBowler[kind][bounce] +
                            kBallForBowler[kind][ball] + kWeatherForBowler[kind][weather];
    }
    conditions.batsman = 2 * kPitchForBatsman[pitch] + 3 * kBounceForBatsman[bounce] +
                         kBallForBatsman[ball] + 2 * kWeatherForBatsman[weather];
    return conditions;
}

int GroundModifierForBowler(const PlayerStructure& player) {
    return GroundHelpForBowlingType(TestGroundHelp(), player.bowlingType);
}

int GroundHelpForBowlingType(const GroundHelp& help, int bowlingType) {
    switch (bowlingType) {
    case 1:
        return help.offSpin;
    case 2:
        return help.legSpin;
    case 4:
        return help.slow;
    case 8:
        return help.medium;
    case 16:
        return help.mediumFast;
    case 32:
        return help.fastMedium;
    case 64:
        return help.fast;
    default:
        return 0;
    }
}

int PitchModifier() {
    return kPitchForBatsman[PitchColumn()];
}

int BounceModifier() {
    return kBounceForBatsman[BounceColumn()];
}

int BallModifier() {
    return kBallForBatsman[BallColumn()];
}

int WeatherModifier() {
    return kWeatherForBatsman[WeatherColumn()];
}

int OutfieldModifier() {
    // Divided as a 32-bit value, which takes a shorter sequence than the 16-bit field's own width.
    const std::uint32_t outfield = Current.outfield;
    return 10 - int(outfield / 25);
}
