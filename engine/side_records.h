// The squad and players of a side of the series in play, each index checked before it is used.
#pragma once

#include <string>

#include "data/player_record.h"
#include "data/squad_record.h"

// The squad of side 0 or 1, or null when the series names no squad of the table.
SquadStructure* SeriesSideSquad(int side);

// That squad's name; "" for no squad.
std::string SeriesSideName(int side);

// The player in a squad slot (0-29) of a side, or null when the slot names no player.
PlayerStructure* SeriesSidePlayer(int side, int slot);

// The players of a side's squad in slot order, each visited with its slot.
template <class Visit> void ForEachSeriesSidePlayer(int side, Visit visit) {
    const SquadStructure* squad = SeriesSideSquad(side);
    const int count = squad == nullptr ? 0 : squad->playerCount;
    for (int slot = 0; slot < count && slot < kSquadPlayerSlots; ++slot) {
        if (PlayerStructure* player = SeriesSidePlayer(side, slot)) {
            visit(*player, slot);
        }
    }
}
