// The squad and players of a side of the series in play, each index checked before it is used.
#include "engine/side_records.h"

#include <cstdint>

#include "data/state.h"
#include "data/tables.h"
#include "data/text_field.h"

// Follows the series' indexes to records, from a side to its squad and from a squad slot to its
// player, and gives null as soon as one step fails. Callers therefore test one pointer instead of
// each index.
SquadStructure* SeriesSideSquad(int side) {
    if (side < 0 || side > 1 || SquadTable == nullptr) {
        return nullptr;
    }
    // Read as unsigned, a negative number becomes a large one: -1 turns into 65535, so the single
    // upper bound below covers both ends.
    const std::uint16_t squad = std::uint16_t(CurrentSeries.squad[side]);
    return squad < TableCounts.squads + kSpareSquadSlots ? &SquadTable[squad] : nullptr;
}

std::string SeriesSideName(int side) {
    return std::string(SeriesSideNameView(side));
}

std::string_view SeriesSideNameView(int side) {
    const SquadStructure* squad = SeriesSideSquad(side);
    return squad == nullptr ? std::string_view() : TextOfField(squad->name);
}

PlayerStructure* SeriesSidePlayer(int side, int slot) {
    const SquadStructure* squad = SeriesSideSquad(side);
    if (squad == nullptr || slot < 0 || slot >= kSquadPlayerSlots || PlayerTable == nullptr) {
        return nullptr;
    }
    // The same unsigned reading as for squads; the spare slots after the counted players are valid
    // too.
    const std::uint16_t player = std::uint16_t(squad->players[slot]);
    return player < TableCounts.players + kSparePlayerSlots ? &PlayerTable[player] : nullptr;
}
