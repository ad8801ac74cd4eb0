// The words the team choice boxes show in a player's row.
#pragma once

#include <string>

#include "data/player_record.h"

// The batting class by its low five bits: "Opener" to "Tail", else "Unknown".
const char* SquadRowBattingClass(int battingClass);

// "Wkt Keeper", the spin and pace types, else "Unknown" (no bowling included).
const char* SquadRowBowlingType(int bowlingType);

// "Rock Bottom" to "Sky High", "Unknown" outside 0-7, "Injured" for an injured player.
const char* SquadRowMorale(const PlayerStructure& player);

// "  Player No.n  " for a pick number n, "Not Selected" for 0, the Tests he has still to miss for
// an injured player.
std::string SquadRowStatus(const PlayerStructure& player, int pickNumber);
