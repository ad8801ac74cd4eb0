// A Test in play for the engine's tests: two squads, a ground and the first innings.
#pragma once

#include "data/player_record.h"

inline constexpr int kBattingSide = 0;
inline constexpr int kFieldingSide = 1;

// Builds the tables, the series and the state of play; each squad has its players in slots
// 0 to players - 1 and its XI in squad slot order.
void SetUpMatch(int players = 11);

PlayerStructure& SquadPlayer(int side, int slot);

// The player at an XI position of the fielding side.
PlayerStructure& Fielder(int position);
