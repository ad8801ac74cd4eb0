// The player record of the database.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "data/stats_records.h"

#pragma pack(push, 2)

struct PlayerStructure {
    char surname[21];
    char initials[9];
    std::uint16_t injuryTests; // Tests still to miss; 0 = fit
    std::uint8_t battingClass; // 1 opener, 2 specialist, 4 all-rounder, 8 late order, 16 tail
    std::uint8_t scoringRate;  // runs per 100 balls
    std::int8_t bowlingType;   // -1 keeper, 0 none, 1 off spin ... 64 fast
    std::uint8_t bowlingRole;  // 128 new ball ... 1 never, 2 undefined
    std::uint8_t fieldingType; // 1 poor, 2 normal, 4 slip, 8 specialist, 16 keeper
    std::uint8_t fieldingTypePadding;
    std::int8_t morale; // 0 "Rock Bottom" to 7 "Sky High"
    std::uint8_t battingPosition;
    std::uint8_t battingSkill;
    std::uint8_t bowlingSkill; // a keeper's keeping skill
    std::uint8_t paceFigure;
    std::uint8_t fieldingSkill; // fielding skill divided by 3
    std::int16_t battingRating;
    std::int16_t bowlingRating;
    std::int16_t fieldingRating;
    std::int16_t highestBattingRating;
    std::int16_t highestBowlingRating;
    std::int16_t highestFieldingRating;
    // Rating histories, entry 0 newest; signed ratings stored in 16 bits.
    std::uint16_t battingRatingHistory[20];
    std::uint16_t bowlingRatingHistory[20];
    std::uint16_t fieldingRatingHistory[20];
    PlayerStats career;
    std::uint8_t reserved[80];
};

#pragma pack(pop)

static_assert(sizeof(PlayerStructure) == 336);
static_assert(offsetof(PlayerStructure, initials) == 21);
static_assert(offsetof(PlayerStructure, injuryTests) == 30);
static_assert(offsetof(PlayerStructure, fieldingType) == 36);
static_assert(offsetof(PlayerStructure, morale) == 38);
static_assert(offsetof(PlayerStructure, fieldingSkill) == 43);
static_assert(offsetof(PlayerStructure, battingRating) == 44);
static_assert(offsetof(PlayerStructure, battingRatingHistory) == 56);
static_assert(offsetof(PlayerStructure, career) == 176);
static_assert(offsetof(PlayerStructure, reserved) == 256);

// Morale as an index of the tables of its eight names (the stored value is kept as it is).
constexpr int MoraleIndex(std::int8_t morale) {
    return morale < 0 ? 0 : morale > 7 ? 7 : morale;
}

// The player's initials, a blank when he has initials, and his surname.
std::string PlayerFullName(const PlayerStructure& player);

// "Opener", "Specialist", "All Rounder", "Late Order" or "Tail" by the low five bits of the
// batting class; null for any other class.
const char* BattingClassName(int battingClass);
// "Off Spin", "Leg Spin", "Slow", "Medium", "Medium Fast", "Fast Medium" or "Fast"; null for a
// keeper, a player who does not bowl or any other type.
const char* BowlingTypeName(int bowlingType);

// Whether a table slot holds no player.
bool IsUnusedPlayer(const PlayerStructure& player);

// Ratings, rating histories and career figures as a new player has them.
void ClearRatingsAndCareer(PlayerStructure& player);

// A new player named from its number; scoring rate, bowling role, padding and reserved bytes kept.
void InitPlayerStructure(PlayerStructure& player, std::int32_t number);
