// The records of the Test in play: its ground and the players of its two sides.
#pragma once

#include "data/ground_record.h"
#include "data/player_record.h"
#include "data/squad_record.h"
#include "data/state.h"

// The Test's ground, or null when it names no slot of the ground table.
const GroundStructure* TestGround();
// The help the Test's ground gives each kind of bowler; all 0, which helps no one, for no ground.
GroundHelp TestGroundHelp();

// The squad of a side; this and the two below are defined here, as every delivery looks its
// players up.
inline const SquadStructure& SideSquad(int side) {
    return SquadTable[CurrentSeries.squad[side]];
}

// The player in a squad slot of a side.
inline const PlayerStructure& SquadSlotPlayer(int side, int slot) {
    return PlayerTable[SideSquad(side).players[slot]];
}

// A kept XI position read as 0-10; positions are nearly always in range, so the division is
// left to the rest.
inline int XIPositionOf(unsigned kept) {
    return kept < 11 ? int(kept) : int(kept % 11);
}

// The player at an XI position (0-10) of a side.
inline const PlayerStructure& XIPlayer(int side, int position) {
    return SquadSlotPlayer(side, CurrentTest->xi[position][side]);
}

// The batting and bowling ratings of the player at an XI position as they stood when the Test in
// play was played; his present ones for a Test that kept none.
int PlayedBattingRating(int side, int position);
int PlayedBowlingRating(int side, int position);

// The sides of the innings in play.
inline int BattingSide() {
    return CurrentInnings->battingSide;
}
inline int FieldingSide() {
    return CurrentInnings->fieldingSide;
}

bool IsPlayByMailLeague();

// The league slot a side of the fixture in play holds, or -1 when no fixture is in progress.
int LeagueSlotOfSide(int side);

// The display name in his squad of the player at an XI position of a side; "" for no player.
const char* XIDisplayName(int side, int position);
