// Making room in the tables for an import between its two passes.
#include "data/import_growth.h"

#include <cstring>
#include <string>

#include "data/none.h"
#include "data/state.h"
#include "data/tables.h"
#include "data/text_database_modes.h"
#include "platform/message_box.h"

namespace {

// Sizes the tables for the records counted by the first pass. A REPLACE import needs room for the
// file's records alone, while the other modes add them to the present count: 100 players and 12
// new ones need 112. Growth comes first for the three tables, and the emptying for REPLACE follows
// only when it has succeeded, so a failure loses no records.
int ImportedCount(int count, const ImportTableMap& map) {
    return ImportMode == kImportReplace ? map.newRecords : count + map.newRecords;
}

// Grows one table when it must hold more than its count; false after a message.
bool GrowForImport(int (*grow)(std::int16_t), int count, int needed, int max, const char* what) {
    // Checked before the count is narrowed to 16 bits for the grow function.
    if (needed > max) {
        platform::ShowMessageBox(std::string("Unable to allocate memory for new ") + what + ".",
                                 "Quillmont - Error", platform::MessageButtons::Ok,
                                 platform::MessageIcon::Warning);
        return false;
    }
    // A table that is already large enough succeeds without being touched.
    return needed <= count || grow(std::int16_t(needed)) == 1;
}

// Constructs a table's first count records on zero bytes and empties its spare slots.
template <class T>
void RebuildTable(T* table, int count, int spare, void (*construct)(T&, std::int32_t)) {
    // The constructors may leave padding bytes alone, as the ground's does, so zeroing first gives
    // them a known value.
    std::memset(static_cast<void*>(table), 0, std::size_t(count + spare) * sizeof(T));
    for (int i = 0; i < count; ++i) {
        // Numbers start at 1, so slot 0 becomes Ground No. 1.
        construct(table[i], i + 1);
    }
}

void EmptyDatabaseForReplace(int players, int grounds, int squads) {
    // The counts are set here because a file with fewer records than the table does not call the
    // grow function.
    TableCounts.players = std::int16_t(players);
    TableCounts.grounds = std::int16_t(grounds);
    TableCounts.squads = std::int16_t(squads);
    RebuildTable(PlayerTable, players, kSparePlayerSlots, InitPlayerStructure);
    RebuildTable(GroundTable, grounds, kSpareGroundSlots, InitGroundStructure);
    RebuildTable(SquadTable, squads, kSpareSquadSlots, InitSquadStructure);
    for (int i = 0; i < TableCounts.records; ++i) {
        InitRecordsStructure(RecordsTable[i]);
    }
    InitLeagueStructure(CurrentLeague);
    InitCurrentStructure(Current, Options.oversPerDay);
    // Must follow the initialisation of the state of play, which would otherwise have the last
    // word.
    Current.testIndex = kNone16;
    InitSeriesStructure(CurrentSeries);
    CurrentTest = nullptr;
    CurrentInnings = nullptr;
}

} // namespace

int GrowTablesForImport() {
    const NumberStructure old = TableCounts;
    const int players = ImportedCount(old.players, ImportMap.players);
    const int grounds = ImportedCount(old.grounds, ImportMap.grounds);
    const int squads = ImportedCount(old.squads, ImportMap.squads);
    const bool grown =
        GrowForImport(GrowPlayerTable, old.players, players, kMaxPlayerCount, "players") &&
        GrowForImport(GrowGroundTable, old.grounds, grounds, kMaxGroundCount, "grounds") &&
        GrowForImport(GrowSquadTable, old.squads, squads, kMaxSquadCount, "squads");
    if (!grown) {
        // An earlier table may have grown before a later one failed; the old counts put its added
        // slots out of use.
        TableCounts = old;
        return 0;
    }
    if (ImportMode == kImportReplace) {
        EmptyDatabaseForReplace(players, grounds, squads);
    }
    return 1;
}
