// The modifiers that the conditions of the Test in play give the bowler and the batsman.
#include "engine/condition_modifiers.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "data/state.h"
#include "engine/rule_tables.h"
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

constexpr BowlingKind KindByRule(int bowlingType) {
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

// The bowling types the game knows run from 1 to 64; every other type is of no kind and has no
// help from a ground.
constexpr int kTabledTypes = 65;

// The kinds of the types 0 to 64, read in place of the switch, whose jump the changes of bowler
// from over to over mostly mispredict.
constexpr auto kKinds = Tabled<std::uint8_t, kTabledTypes>(KindByRule);

BowlingKind KindOf(int bowlingType) {
    const unsigned index = unsigned(bowlingType);
    return index < kKinds.size() ? BowlingKind(kKinds[index]) : kNoKind;
}

using HelpField = std::int8_t GroundHelp::*;

// The field of a ground's help for each of the seven types, which are the bits 0 to 6.
constexpr HelpField kHelpFieldsOfTypeBits[] = {
    &GroundHelp::offSpin,    &GroundHelp::legSpin,    &GroundHelp::slow, &GroundHelp::medium,
    &GroundHelp::mediumFast, &GroundHelp::fastMedium, &GroundHelp::fast};

constexpr HelpField HelpFieldByRule(int bowlingType) {
    for (int bit = 0; bit < 7; ++bit) {
        if (bowlingType == 1 << bit) {
            return kHelpFieldsOfTypeBits[bit];
        }
    }
    return nullptr;
}

// The field of a ground's help for each type, null for none.
constexpr auto kHelpFields = Tabled<HelpField, kTabledTypes>(HelpFieldByRule);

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

// The four modifiers of one kind by column, side by side, so that one row's address serves all
// four; the weather's last two columns are never read.
struct ConditionRows {
    std::int8_t pitch[9];
    std::int8_t bounce[9];
    std::int8_t ball[9];
    std::int8_t weather[9];
};

// The bowler's rows by kind, with a row of zeros for no kind, so that a delivery's conditions
// take them without a test of the kind.
constexpr auto kBowlerRows = [] {
    std::array<ConditionRows, kNoKind + 1> rows{};
    for (int kind = 0; kind < kNoKind; ++kind) {
        for (int column = 0; column < 9; ++column) {
            rows[std::size_t(kind)].pitch[column] = kPitchForBowler[kind][column];
            rows[std::size_t(kind)].bounce[column] = kBounceForBowler[kind][column];
            rows[std::size_t(kind)].ball[column] = kBallForBowler[kind][column];
            rows[std::size_t(kind)].weather[column] =
                column < 7 ? kWeatherForBowler[kind][column] : std::int8_t(0);
        }
    }
    return rows;
}();

// The batsman's row, weighted as his strength weighs them: pitch and weather twice, bounce three
// times.
constexpr auto kWeightedBatsmanRow = [] {
    ConditionRows row{};
    for (int column = 0; column < 9; ++column) {
        row.pitch[column] = std::int8_t(2 * kPitchForBatsman[column]);
        row.bounce[column] = std::int8_t(3 * kBounceForBatsman[column]);
        row.ball[column] = kBallForBatsman[column];
        row.weather[column] = column < 7 ? std::int8_t(2 * kWeatherForBatsman[column]) : 0;
    }
    return row;
}();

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
    const ConditionRows& forBowler = kBowlerRows[KindOf(bowler.bowlingType)];
    const ConditionRows& forBatsman = kWeightedBatsmanRow;
    DeliveryConditions conditions{};
    conditions.bowler = forBowler.pitch[pitch] + forBowler.bounce[bounce] + forBowler.ball[ball] +
                        forBowler.weather[weather];
    conditions.batsman = forBatsman.pitch[pitch] + forBatsman.bounce[bounce] +
                         forBatsman.ball[ball] + forBatsman.weather[weather];
    return conditions;
}

int GroundModifierForBowler(const PlayerStructure& player) {
    return GroundHelpForBowlingType(TestGroundHelp(), player.bowlingType);
}

int GroundHelpForBowlingType(const GroundHelp& help, int bowlingType) {
    const unsigned index = unsigned(bowlingType);
    const HelpField field = index < kHelpFields.size() ? kHelpFields[index] : nullptr;
    return field != nullptr ? help.*field : 0;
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
