// The words the match windows and the team and bowler boxes show of a player.
#pragma once

#include <string>

#include "data/player_record.h"

// The batting class by its low five bits: "Opener" to "Tail", else "Unknown".
const char* BattingClassWord(int battingClass);

// "Wkt Keeper" (-1), the spin and pace types, "" for none or a type without a word.
const char* BowlingTypeWord(int bowlingType);

// The same, with "Unknown" in place of "", for the rows of the team box.
const char* SquadRowBowlingType(int bowlingType);

// How fresh a fielder is by his fatigue, "Supreme" to "Exhausted".
const char* FitnessWord(int fatigue);

// "Rock Bottom" to "Sky High", "Unknown" outside 0-7, "Injured" for an injured player.
const char* SquadRowMorale(const PlayerStructure& player);

// "  Player No.n  " for a pick number n, "Not Selected" for 0, the Tests he has still to miss for
// an injured player.
std::string SquadRowStatus(const PlayerStructure& player, int pickNumber);
