// The squad and players of a side of the series in play, each index checked before it is used.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/player_record.h"
#include "data/squad_record.h"
#include "data/state.h"
#include "data/tables.h"

// The squad of side 0 or 1, or null when the series names no squad of the table.
SquadStructure* SeriesSideSquad(int side);

// That squad's name; "" for no squad.
std::string SeriesSideName(int side);
// The same name read in place in the squad's record.
std::string_view SeriesSideNameView(int side);

// The player in a squad slot (0-29) of a side, or null when the slot names no player.
PlayerStructure* SeriesSidePlayer(int side, int slot);

// The players of a side's squad in slot order, each visited with its slot. The squad and the
// player table's bounds are looked up once, as visits change only the players.
template <class Visit> void ForEachSeriesSidePlayer(int side, Visit visit) {
    const SquadStructure* squad = SeriesSideSquad(side);
    PlayerStructure* const table = PlayerTable;
    if (squad == nullptr || table == nullptr) {
        return;
    }
    const int count = std::min<int>(squad->playerCount, kSquadPlayerSlots);
    const int players = TableCounts.players + kSparePlayerSlots;
    for (int slot = 0; slot < count; ++slot) {
        const std::uint16_t player = std::uint16_t(squad->players[slot]);
        if (player < players) {
            visit(table[player], slot);
        }
    }
}
