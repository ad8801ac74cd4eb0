// The players and home grounds of a squad as the reports walk them, every index checked.
#include "reports/squad_players.h"

#include <algorithm>

#include "data/state.h"

// Bounds the walk over a squad's players and grounds and turns the stored indexes into records of
// the shared tables. Callers run a slot from 0 up to the count and still test the pointer, since a
// slot in use may hold an index outside its table. The count is capped at the slots the record
// has, so a larger stored count cannot lead past the array.
int SquadPlayerCount(const SquadStructure& squad) {
    return std::min<int>(squad.playerCount, kSquadPlayerSlots);
}

const PlayerStructure* SquadPlayerAt(const SquadStructure& squad, int slot) {
    if (slot < 0 || slot >= SquadPlayerCount(squad)) {
        return nullptr;
    }
    const std::int16_t index = squad.players[slot];
    // Spare records past the count give null here, though XIFullName accepts them.
    if (PlayerTable == nullptr || index < 0 || index >= TableCounts.players) {
        return nullptr;
    }
    return &PlayerTable[index];
}

int SquadGroundCount(const SquadStructure& squad) {
    return std::min<int>(squad.groundCount, kSquadGroundSlots);
}

const GroundStructure* SquadGroundAt(const SquadStructure& squad, int slot) {
    if (slot < 0 || slot >= SquadGroundCount(squad)) {
        return nullptr;
    }
    const std::int16_t index = squad.grounds[slot];
    if (GroundTable == nullptr || index < 0 || index >= TableCounts.grounds) {
        return nullptr;
    }
    return &GroundTable[index];
}

const SquadStructure* SquadAt(int index) {
    if (SquadTable == nullptr || index < 0 || index >= TableCounts.squads) {
        return nullptr;
    }
    return &SquadTable[index];
}
