// The second pass of an import: copying each record of the file into the slot the first pass chose.
#include "data/text_import_apply.h"

#include <cstring>

#include "data/none.h"
#include "data/squad_names.h"
#include "data/state.h"
#include "data/text_database_modes.h"

namespace {

// The slot the first pass gave a file id, or none when it gave none inside a table of count
// records.
std::uint16_t SlotOf(const ImportTableMap& map, int id, int count) {
    // A negative id turns into a huge number in the cast, so the one size test covers both ends.
    const std::uint16_t slot =
        std::size_t(id) < map.slotOfId.size() ? map.slotOfId[std::size_t(id)] : kNone16;
    return slot < count ? slot : kNone16;
}

} // namespace

// Copies member by member, so any member of the table's record not named here keeps its old value.
// Returns 0, with the table untouched, when the id has no slot.
int ApplyImportedPlayer(const PlayerStructure& player, int id) {
    const std::uint16_t slot = SlotOf(ImportMap.players, id, TableCounts.players);
    if (IsNone16(slot)) {
        return 0;
    }
    PlayerStructure& target = PlayerTable[slot];
    // The whole field is copied, including the bytes after the NUL, so nothing of a longer old
    // name remains.
    std::memcpy(target.surname, player.surname, sizeof target.surname);
    std::memcpy(target.initials, player.initials, sizeof target.initials);
    target.battingClass = player.battingClass;
    target.battingSkill = player.battingSkill;
    target.battingPosition = player.battingPosition;
    target.scoringRate = player.scoringRate;
    target.bowlingType = player.bowlingType;
    target.bowlingRole = player.bowlingRole;
    target.bowlingSkill = player.bowlingSkill;
    target.fieldingType = player.fieldingType;
    target.fieldingSkill = player.fieldingSkill;
    return 1;
}

int ApplyImportedGround(const GroundStructure& ground, int id) {
    const std::uint16_t slot = SlotOf(ImportMap.grounds, id, TableCounts.grounds);
    if (IsNone16(slot)) {
        return 0;
    }
    GroundStructure& target = GroundTable[slot];
    std::memcpy(target.name, ground.name, sizeof target.name);
    target.help = ground.help;
    target.weather = ground.weather;
    target.startOfPlay = ground.startOfPlay;
    target.sunset = ground.sunset;
    target.pitch = ground.pitch;
    target.bounce = ground.bounce;
    // Set on each imported ground, as the two times have just been filled in from the file.
    target.timesSet = 1;
    return 1;
}

// The squad arrives with file ids in its lists and leaves with table slots, so the maps for
// players and grounds must still hold what the first pass decided.
int ApplyImportedSquad(const SquadStructure& squad, int id) {
    const std::uint16_t slot = SlotOf(ImportMap.squads, id, TableCounts.squads);
    if (IsNone16(slot)) {
        return 0;
    }
    SquadStructure& target = SquadTable[slot];
    std::memcpy(target.name, squad.name, sizeof target.name);
    std::memcpy(target.shortName, squad.shortName, sizeof target.shortName);
    target.playerCount = squad.playerCount;
    target.groundCount = squad.groundCount;
    // If file id 2 was mapped to slot 40, a 2 in the list is stored as 40. Places beyond the count
    // are filled with 65535, held as -1, so no old member stays behind. The ids index the map
    // directly and must lie inside it.
    for (int i = 0; i < kSquadPlayerSlots; ++i) {
        target.players[i] =
            i < squad.playerCount
                ? std::int16_t(ImportMap.players.slotOfId[std::uint16_t(squad.players[i])])
                : std::int16_t(kNone16);
    }
    for (int i = 0; i < kSquadGroundSlots; ++i) {
        // The cast to unsigned lets ids above 32767, negative in the signed array, index the map
        // correctly.
        target.grounds[i] =
            i < squad.groundCount
                ? std::int16_t(ImportMap.grounds.slotOfId[std::uint16_t(squad.grounds[i])])
                : std::int16_t(kNone16);
    }
    // Comes last, when the target already holds its new names and lists.
    RebuildSquadDisplayNames(target);
    return 1;
}
