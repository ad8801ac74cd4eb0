// The squad record of the database, with the league block it carries.
#pragma once

#include <cstddef>
#include <cstdint>

#include "data/stats_records.h"

#pragma pack(push, 2)

// Kept and initialised in every squad; no rule of play reads it.
struct SquadLeagueBlock {
    std::uint8_t first[30];
    std::uint8_t second[12];
    std::uint8_t third[12];
    std::uint8_t fourth[30];
    std::uint8_t fifth[30];
    std::uint8_t sixth[30];
    std::uint8_t seventh[3];
    std::uint8_t kept;
    std::uint16_t counts[3];
    std::uint16_t indices[3];
};

inline constexpr int kSquadPlayerSlots = 30;
inline constexpr int kSquadGroundSlots = 6;

struct SquadStructure {
    char name[21];
    char shortName[9];
    char displayNames[kSquadPlayerSlots][30];
    std::uint16_t playerCount;
    std::uint16_t groundCount;
    std::int16_t players[kSquadPlayerSlots]; // player table indices, 65535 none
    std::int16_t grounds[kSquadGroundSlots]; // home ground of each Test of a series
    std::uint16_t reservedCopied;            // copied with the squad, never interpreted
    std::uint16_t reservedCleared;           // set to 0 with the results
    ResultsBlock results;
    std::uint16_t reservedNone;
    std::uint8_t oldFormatTexts[130];
    std::uint16_t reservedWords[3]; // the third is set to 0 when a league is set up
    SquadLeagueBlock leagueBlock;
    std::int16_t leagueSlot; // 65535 none
};

#pragma pack(pop)

static_assert(sizeof(SquadLeagueBlock) == 160);
static_assert(offsetof(SquadLeagueBlock, kept) == 147 &&
              offsetof(SquadLeagueBlock, indices) == 154);
static_assert(sizeof(SquadStructure) == 1320);
static_assert(offsetof(SquadStructure, shortName) == 21);
static_assert(offsetof(SquadStructure, displayNames) == 30);
static_assert(offsetof(SquadStructure, playerCount) == 930);
static_assert(offsetof(SquadStructure, players) == 934);
static_assert(offsetof(SquadStructure, grounds) == 994);
static_assert(offsetof(SquadStructure, reservedCopied) == 1006);
static_assert(offsetof(SquadStructure, results) == 1010);
static_assert(offsetof(SquadStructure, reservedNone) == 1020);
static_assert(offsetof(SquadStructure, oldFormatTexts) == 1022);
static_assert(offsetof(SquadStructure, reservedWords) == 1152);
static_assert(offsetof(SquadStructure, leagueBlock) == 1158);
static_assert(offsetof(SquadStructure, leagueSlot) == 1318);

void InitSquadLeagueBlock(SquadLeagueBlock& block);

// A new squad named from its number; display names and reserved words kept.
void InitSquadStructure(SquadStructure& squad, std::int32_t number);
