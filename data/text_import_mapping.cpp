// The first pass of an import: choosing the table slot of each record of the file by ImportMode.
#include "data/text_import_mapping.h"

#include <string>

#include "data/none.h"
#include "data/state.h"
#include "data/text_database_messages.h"
#include "data/text_database_modes.h"
#include "data/text_field.h"

namespace {

// Chooses a table slot for each imported player, ground and squad and records it in ImportMap,
// indexed by the file's id. BeginImportMapping must run first, because it sizes and empties the
// maps that the three Map functions write. Outside OVERWRITE those functions hand the table, its
// tests and a placeholder name to ChooseSlot; in OVERWRITE the id itself is the slot, and the
// names must agree. Squads in OVERWRITE are also compared member by member through the player and
// ground maps, so those records have to be mapped before them. ReleaseImportSlots then takes the
// placeholder names out of the tables.
template <class Record> struct SlotRules {
    Record* table;
    int count;
    bool (*isFree)(const Record&);
    bool (*sameNames)(const Record&, const Record&);
    const char* takenName;
};

// Makes an owned string of the field's text, so that the messages can pass c_str() to a %s.
template <std::size_t N> std::string Text(const char (&field)[N]) {
    return std::string(TextOfField(field));
}

// Initials that begin with a blank mean none, as the text format reads them.
std::string_view InitialsOf(const PlayerStructure& player) {
    const std::string_view initials = TextOfField(player.initials);
    // Initials such as " A" therefore equal empty ones when SamePlayerNames compares two players.
    return !initials.empty() && initials.front() == ' ' ? std::string_view() : initials;
}

bool IsFreePlayer(const PlayerStructure& player) {
    return IsUnusedPlayer(player);
}

bool IsFreeGround(const GroundStructure& ground) {
    return ground.name[0] == '\0';
}

// Both names must be empty. A squad with only a short name counts as used and is neither filled by
// ADD nor skipped by MERGE's name search.
bool IsFreeSquad(const SquadStructure& squad) {
    return squad.name[0] == '\0' && squad.shortName[0] == '\0';
}

bool SamePlayerNames(const PlayerStructure& a, const PlayerStructure& b) {
    return TextOfField(a.surname) == TextOfField(b.surname) && InitialsOf(a) == InitialsOf(b);
}

bool SameGroundName(const GroundStructure& a, const GroundStructure& b) {
    return TextOfField(a.name) == TextOfField(b.name);
}

bool SameSquadNames(const SquadStructure& a, const SquadStructure& b) {
    return TextOfField(a.name) == TextOfField(b.name) &&
           TextOfField(a.shortName) == TextOfField(b.shortName);
}

void MarkTaken(PlayerStructure& player, const char* name) {
    SetTextField(player.surname, name);
}

void MarkTaken(GroundStructure& ground, const char* name) {
    SetTextField(ground.name, name);
}

// Setting the name alone is enough to make IsFreeSquad false. Setting it back to "" makes the slot
// free again, because the short name was already empty when the slot was chosen.
void MarkTaken(SquadStructure& squad, const char* name) {
    SetTextField(squad.name, name);
}

// The slot of a record in ADD, MERGE and REPLACE: a record of the same names (MERGE), a free slot
// marked taken (ADD, MERGE), else the next slot beyond the table.
template <class Record>
std::uint16_t ChooseSlot(ImportTableMap& map, const SlotRules<Record>& rules,
                         const Record& imported) {
    // REPLACE ignores what the table holds and numbers the records 0, 1, 2 and so on in the order
    // they are mapped, so newRecords counts every record here.
    if (ImportMode == kImportReplace) {
        return std::uint16_t(map.newRecords++);
    }
    if (ImportMode == kImportMerge) {
        for (int slot = 0; slot < rules.count; ++slot) {
            const Record& record = rules.table[slot];
            // A slot can be claimed once only. If the file holds two players of the same names and
            // the table one, the first takes that slot and the second goes on to a free slot or
            // past the end. The claim also keeps a slot that bears a placeholder name from
            // matching an imported record of that name.
            if (!map.claimed[std::size_t(slot)] && !rules.isFree(record) &&
                rules.sameNames(record, imported)) {
                map.claimed[std::size_t(slot)] = true;
                return std::uint16_t(slot);
            }
        }
    }
    // Slots below freeSearchStart were found in use or have been taken by earlier calls, so the
    // search does not look at them again.
    for (int slot = map.freeSearchStart; slot < rules.count; ++slot) {
        if (rules.isFree(rules.table[slot])) {
            // The placeholder makes isFree false for this slot while the first pass goes on. The
            // slot is noted in taken so that ReleaseTaken can undo the mark.
            MarkTaken(rules.table[slot], rules.takenName);
            map.taken.push_back(slot);
            map.claimed[std::size_t(slot)] = true;
            map.freeSearchStart = slot + 1;
            return std::uint16_t(slot);
        }
    }
    // No free slot is left, so later calls skip the loop above and go straight to the new slots.
    map.freeSearchStart = rules.count;
    // Here newRecords counts only the records that did not fit. With a count of 200 and no free
    // slot, the first such record gets slot 200 and the next 201.
    return std::uint16_t(rules.count + map.newRecords++);
}

void BeginTableMap(ImportTableMap& map, int idLimit, int count) {
    // kNone16 stands for an id that has no slot yet. The parser of squad lines relies on it to
    // tell undefined ids from defined ones.
    map.slotOfId.assign(std::size_t(idLimit), kNone16);
    map.newRecords = 0;
    map.taken.clear();
    // One flag for each slot now in the table. ChooseSlot indexes this by slots below the table's
    // count, so the count must not grow between this call and the end of the mapping.
    map.claimed.assign(std::size_t(count), false);
    map.freeSearchStart = 0;
}

// Whether the squad in the table holds the imported squad's players and grounds, slot by slot;
// false after a message.
bool SameSquadMembers(const SquadStructure& imported, const SquadStructure& current, int line) {
    const std::string importedName = Text(imported.name);
    const std::string currentName = Text(current.name);
    // The counts are compared before the members, so the loop below reads the same number of
    // entries from both squads.
    if (imported.playerCount != current.playerCount) {
        ShowOverwriteLineError(line,
                               "Imported squad %s has %d players.\nCurrent squad %s has %d "
                               "players.\n",
                               importedName.c_str(), int(imported.playerCount), currentName.c_str(),
                               int(current.playerCount));
        return false;
    }
    for (int i = 0; i < imported.playerCount; ++i) {
        // The imported squad holds ids of the file and the current one holds table slots, so each
        // id is turned into its slot before the two are compared. The casts to 16 unsigned bits
        // keep a slot above 32767 from turning negative. The order counts too: the same players in
        // another order are reported as different.
        const std::uint16_t slot = ImportMap.players.slotOfId[std::uint16_t(imported.players[i])];
        if (slot != std::uint16_t(current.players[i])) {
            ShowOverwriteLineError(line,
                                   "Imported squad %s has different player to current squad %s "
                                   "at number %d.\n",
                                   importedName.c_str(), currentName.c_str(), i + 1);
            return false;
        }
    }
    if (imported.groundCount != current.groundCount) {
        ShowOverwriteLineError(line,
                               "Imported squad %s has %d grounds.\nCurrent squad %s has %d "
                               "grounds.\n",
                               importedName.c_str(), int(imported.groundCount), currentName.c_str(),
                               int(current.groundCount));
        return false;
    }
    for (int i = 0; i < imported.groundCount; ++i) {
        // Grounds go through their own map, since a ground id and a player id of the same number
        // are unrelated.
        const std::uint16_t slot = ImportMap.grounds.slotOfId[std::uint16_t(imported.grounds[i])];
        if (slot != std::uint16_t(current.grounds[i])) {
            ShowOverwriteLineError(line,
                                   "Imported squad %s has different ground to current squad %s "
                                   "at number %d.\n",
                                   importedName.c_str(), currentName.c_str(), i + 1);
            return false;
        }
    }
    return true;
}

// The table must be the one ChooseSlot marked, as taken holds only slot numbers. Clearing the list
// makes a second call harmless, while slotOfId and newRecords stay as the first pass left them.
template <class Record> void ReleaseTaken(ImportTableMap& map, Record* table) {
    for (int slot : map.taken) {
        MarkTaken(table[slot], "");
    }
    map.taken.clear();
}

} // namespace

void BeginImportMapping() {
    BeginTableMap(ImportMap.players, kPlayerIdLimit, TableCounts.players);
    BeginTableMap(ImportMap.grounds, kGroundIdLimit, TableCounts.grounds);
    BeginTableMap(ImportMap.squads, kSquadIdLimit, TableCounts.squads);
}

// The id indexes the map without a check here, so the caller must pass one from 0 to
// kPlayerIdLimit - 1. Only OVERWRITE can return 0; the other modes find a slot for any player.
int MapImportedPlayer(const PlayerStructure& player, int id, int line) {
    std::uint16_t& slot = ImportMap.players.slotOfId[std::size_t(id)];
    if (ImportMode != kImportOverwrite) {
        slot = ChooseSlot(ImportMap.players,
                          SlotRules<PlayerStructure>{PlayerTable, TableCounts.players, IsFreePlayer,
                                                     SamePlayerNames, "Inserted Player"},
                          player);
        return 1;
    }
    const std::string initials = Text(player.initials);
    const std::string surname = Text(player.surname);
    // An id may be valid for the file and still lie beyond the players now in the table. This test
    // has to come before PlayerTable is indexed.
    if (id >= TableCounts.players) {
        ShowOverwriteLineError(line, "%s %s has out of range Id of %d.", initials.c_str(),
                               surname.c_str(), id);
        return 0;
    }
    const PlayerStructure& current = PlayerTable[id];
    if (!SamePlayerNames(player, current)) {
        ShowOverwriteLineError(line, "%s %s is not same player as %s %s.", initials.c_str(),
                               surname.c_str(), Text(current.initials).c_str(),
                               Text(current.surname).c_str());
        return 0;
    }
    // Stored only after both checks, so a refused player leaves the map entry as it was and its id
    // does not become defined.
    slot = std::uint16_t(id);
    return 1;
}

// Works as MapImportedPlayer does, with the name as the only thing that identifies a ground. The
// id must be below kGroundIdLimit.
int MapImportedGround(const GroundStructure& ground, int id, int line) {
    std::uint16_t& slot = ImportMap.grounds.slotOfId[std::size_t(id)];
    if (ImportMode != kImportOverwrite) {
        slot = ChooseSlot(ImportMap.grounds,
                          SlotRules<GroundStructure>{GroundTable, TableCounts.grounds, IsFreeGround,
                                                     SameGroundName, "Inserted Ground"},
                          ground);
        return 1;
    }
    const std::string name = Text(ground.name);
    if (id >= TableCounts.grounds) {
        ShowOverwriteLineError(line, "%s has out of range Id of %d.", name.c_str(), id);
        return 0;
    }
    const GroundStructure& current = GroundTable[id];
    if (!SameGroundName(ground, current)) {
        ShowOverwriteLineError(line, "%s is not same ground as %s.", name.c_str(),
                               Text(current.name).c_str());
        return 0;
    }
    slot = std::uint16_t(id);
    return 1;
}

// The id must be below kSquadIdLimit. The squad's own members matter only in OVERWRITE; in MERGE a
// squad is matched by its two names, whatever players it lists.
int MapImportedSquad(const SquadStructure& squad, int id, int line) {
    std::uint16_t& slot = ImportMap.squads.slotOfId[std::size_t(id)];
    if (ImportMode != kImportOverwrite) {
        slot = ChooseSlot(ImportMap.squads,
                          SlotRules<SquadStructure>{SquadTable, TableCounts.squads, IsFreeSquad,
                                                    SameSquadNames, "Inserted Squad"},
                          squad);
        return 1;
    }
    const std::string name = Text(squad.name);
    const std::string shortName = Text(squad.shortName);
    if (id >= TableCounts.squads) {
        ShowOverwriteLineError(line, "%s has out of range Id of %d.", name.c_str(), id);
        return 0;
    }
    const SquadStructure& current = SquadTable[id];
    if (!SameSquadNames(squad, current)) {
        ShowOverwriteLineError(line, "%s [%s] is not same squad as %s [%s].", name.c_str(),
                               shortName.c_str(), Text(current.name).c_str(),
                               Text(current.shortName).c_str());
        return 0;
    }
    // Comes after the name check, so a wrong squad is reported as such and not as a difference in
    // its players or grounds.
    if (!SameSquadMembers(squad, current, line)) {
        return 0;
    }
    slot = std::uint16_t(id);
    return 1;
}

// Only ADD and MERGE fill the taken lists, so after a REPLACE or OVERWRITE pass this changes
// nothing.
void ReleaseImportSlots() {
    ReleaseTaken(ImportMap.players, PlayerTable);
    ReleaseTaken(ImportMap.grounds, GroundTable);
    ReleaseTaken(ImportMap.squads, SquadTable);
}
