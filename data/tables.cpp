// The tables' memory: allocation with spare slots, growth, replacement and freeing.
#include "data/tables.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "data/state.h"
#include "platform/message_box.h"

namespace {

// Owns the memory of the counted tables and the league grid. Replacing or growing allocates the
// new memory first and frees the old only afterwards, so a failure leaves tables and counts as
// they were. Constructors then number the new records from 1, while spare slots stay as allocated.
// TakeTables, PutTables and CopyTables handle the tables as one set but leave TableCounts alone,
// so a caller must keep the counts in step.
void* AllocateZeroed(std::size_t bytes) {
    return std::calloc(1, bytes);
}

// Whatever is set here must return memory that std::free can release, or null on failure. It
// should be zeroed, because the constructors leave some fields untouched.
TableAllocator allocate = AllocateZeroed;

void ShowTableMemoryError(const char* what) {
    char text[80];
    std::snprintf(text, sizeof text, "Unable to allocate memory for %s data.", what);
    platform::ShowMessageBox(text, "Zovurid - Fatal Error", platform::MessageButtons::Ok,
                             platform::MessageIcon::Warning);
}

// Asks for at least one slot, because calloc may return null for 0 bytes and an empty table would
// look like a failure. The pointer is set only on success.
template <class T> bool AllocateTable(T*& table, int slots, const char* what) {
    void* block = allocate(std::size_t(slots > 0 ? slots : 1) * sizeof(T));
    if (block == nullptr) {
        ShowTableMemoryError(what);
        return false;
    }
    table = static_cast<T*>(block);
    return true;
}

// Accepts null and leaves null behind, so freeing twice does no harm.
template <class T> void FreeTable(T*& table) {
    std::free(table);
    table = nullptr;
}

// Allocates a whole set in the table order, or nothing: a failure frees what it had taken.
bool AllocateTableSet(const NumberStructure& counts, TableSet& set) {
    // The set must come in with null pointers: && stops at the first failure, and FreeTableSet
    // then goes through all six.
    const bool allocated =
        AllocateTable(set.players, counts.players + kSparePlayerSlots, "Player") &&
        AllocateTable(set.countries, counts.countries, "Country") &&
        AllocateTable(set.squads, counts.squads + kSpareSquadSlots, "Squad") &&
        AllocateTable(set.grounds, counts.grounds + kSpareGroundSlots, "Ground") &&
        AllocateTable(set.records, counts.records, "Records") &&
        AllocateTable(set.leagueGrid, kLeagueGridSeries, "League");
    if (!allocated) {
        FreeTableSet(set);
    }
    return allocated;
}

// Names the first table whose count does not fit, as the memory it cannot have.
const char* TableThatCannotHold(const NumberStructure& counts) {
    if (counts.players < 0 || counts.players > kMaxPlayerCount) {
        return "Player";
    }
    if (counts.countries < 0 || counts.countries > kMaxCountryCount) {
        return "Country";
    }
    if (counts.squads < 0 || counts.squads > kMaxSquadCount) {
        return "Squad";
    }
    if (counts.grounds < 0 || counts.grounds > kMaxGroundCount) {
        return "Ground";
    }
    if (counts.records < 0 || counts.records > kMaxRecordsCount) {
        return "Records";
    }
    return nullptr;
}

// Puts new tables for the counts in place, with the counts; 0 with the old tables kept.
int ReplaceTableSet(const NumberStructure& counts) {
    // Checked before allocating, so a negative count never becomes a huge size.
    if (const char* what = TableThatCannotHold(counts)) {
        ShowTableMemoryError(what);
        return 0;
    }
    TableSet set;
    if (!AllocateTableSet(counts, set)) {
        return 0;
    }
    // Frees the old tables, which is why the new set has to be complete by now. For a moment both
    // sets are in memory.
    PutTables(set);
    TableCounts = counts;
    return 1;
}

// A table that does not exist is copied as null and counts as success.
template <class T> bool CopyTable(T*& copy, const T* table, int slots, const char* what) {
    if (table == nullptr) {
        copy = nullptr;
        return true;
    }
    if (!AllocateTable(copy, slots, what)) {
        return false;
    }
    // Copies the spare slots as well, and at least one slot, matching what AllocateTable provides.
    std::memcpy(static_cast<void*>(copy), table, std::size_t(slots > 0 ? slots : 1) * sizeof(T));
    return true;
}

template <class T>
int ReplaceTable(T*& table, std::int16_t& count, std::int16_t n, int spare, int max,
                 const char* what, void (*construct)(T&, std::int32_t)) {
    T* fresh = nullptr;
    if (n < 0 || n > max) {
        ShowTableMemoryError(what);
        return 0;
    }
    if (!AllocateTable(fresh, n + spare, what)) {
        return 0;
    }
    // The old records are lost from here on, and pointers into the old table become invalid.
    FreeTable(table);
    table = fresh;
    count = n;
    // Constructs the counted records only: with n = 10, indices 0 to 9 get numbers 1 to 10 and the
    // spare slots are left as allocated.
    for (int i = 0; i < n; ++i) {
        construct(table[i], i + 1);
    }
    return 1;
}

// Drops the number, so that the records row fits the constructor type ReplaceTable expects.
void InitNumberedRecordsRow(RecordsStructure& row, std::int32_t) {
    InitRecordsStructure(row);
}

template <class T>
int GrowTable(T*& table, std::int16_t& count, std::int16_t n, int spare, int max, const char* what,
              void (*construct)(T&, std::int32_t)) {
    T* fresh = nullptr;
    // A smaller n is refused, so growing can't lose a record; an equal n is allowed and just moves
    // the table.
    if (n < count || n > max) {
        ShowTableMemoryError(what);
        return 0;
    }
    if (!AllocateTable(fresh, n + spare, what)) {
        return 0;
    }
    if (table != nullptr && count > 0) {
        // Copies the counted records but not the spare slots, whose contents are lost.
        std::memcpy(static_cast<void*>(fresh), table, std::size_t(count) * sizeof(T));
    }
    // Read before count is overwritten. Growing from 20 to 25 constructs indices 20 to 24 as
    // numbers 21 to 25; without an old table construction starts at 0.
    const int oldCount = table != nullptr ? count : 0;
    FreeTable(table);
    table = fresh;
    count = n;
    for (int i = oldCount; i < n; ++i) {
        construct(table[i], i + 1);
    }
    return 1;
}

} // namespace

void SetTableAllocator(TableAllocator allocator) {
    allocate = allocator != nullptr ? allocator : AllocateZeroed;
}

bool CountsFitTables(const NumberStructure& counts) {
    return TableThatCannotHold(counts) == nullptr;
}

// Leaves the records unconstructed, so ConstructTables has to follow before they are used.
int AllocateTables() {
    return ReplaceTableSet(TableCounts);
}

// Tables with a count above 0 must already exist, as the pointers are not tested. The league
// grid's series are not constructed here.
void ConstructTables() {
    for (int i = 0; i < TableCounts.players; ++i) {
        InitPlayerStructure(PlayerTable[i], i + 1);
    }
    for (int i = 0; i < TableCounts.squads; ++i) {
        InitSquadStructure(SquadTable[i], i + 1);
    }
    for (int i = 0; i < TableCounts.grounds; ++i) {
        InitGroundStructure(GroundTable[i], i + 1);
    }
    for (int i = 0; i < TableCounts.countries; ++i) {
        InitCountryStructure(CountryTable[i], i + 1);
    }
    for (int i = 0; i < TableCounts.records; ++i) {
        InitRecordsStructure(RecordsTable[i]);
    }
    InitLeagueStructure(CurrentLeague);
    InitSeriesStructure(CurrentSeries);
}

void FreeTables() {
    TableSet set = TakeTables();
    FreeTableSet(set);
}

// Passes ownership to the caller, who must put the set back or free it. Until then the global
// pointers are null although TableCounts still gives the old sizes.
TableSet TakeTables() {
    const TableSet set{PlayerTable, CountryTable, SquadTable,
                       GroundTable, RecordsTable, LeagueSeriesGrid};
    PlayerTable = nullptr;
    CountryTable = nullptr;
    SquadTable = nullptr;
    GroundTable = nullptr;
    RecordsTable = nullptr;
    LeagueSeriesGrid = nullptr;
    return set;
}

// Takes ownership of the set, so the caller must not free it afterwards. The present tables are
// freed first, so the set must not be the one already in place.
void PutTables(const TableSet& set) {
    FreeTables();
    PlayerTable = set.players;
    CountryTable = set.countries;
    SquadTable = set.squads;
    GroundTable = set.grounds;
    RecordsTable = set.records;
    LeagueSeriesGrid = set.leagueGrid;
}

bool CopyTables(TableSet& copy) {
    const NumberStructure& counts = TableCounts;
    // Overwrites the pointers without freeing, so a set that still owns tables must be freed
    // before it is passed in.
    copy = TableSet{};
    const bool copied =
        CopyTable(copy.players, PlayerTable, counts.players + kSparePlayerSlots, "Player") &&
        CopyTable(copy.countries, CountryTable, counts.countries, "Country") &&
        CopyTable(copy.squads, SquadTable, counts.squads + kSpareSquadSlots, "Squad") &&
        CopyTable(copy.grounds, GroundTable, counts.grounds + kSpareGroundSlots, "Ground") &&
        CopyTable(copy.records, RecordsTable, counts.records, "Records") &&
        CopyTable(copy.leagueGrid, LeagueSeriesGrid, kLeagueGridSeries, "League");
    if (!copied) {
        FreeTableSet(copy);
    }
    return copied;
}

void FreeTableSet(TableSet& set) {
    FreeTable(set.players);
    FreeTable(set.countries);
    FreeTable(set.squads);
    FreeTable(set.grounds);
    FreeTable(set.records);
    FreeTable(set.leagueGrid);
}

int ReallocateAndInitTables(const NumberStructure& counts) {
    if (ReplaceTableSet(counts) == 0) {
        return 0;
    }
    ConstructTables();
    return 1;
}

// Discards the existing players and builds n new ones; GrowPlayerTable is the call that keeps
// them.
int ReallocatePlayerTable(std::int16_t n) {
    return ReplaceTable(PlayerTable, TableCounts.players, n, kSparePlayerSlots, kMaxPlayerCount,
                        "Player", InitPlayerStructure);
}

int ReallocateSquadTable(std::int16_t n) {
    return ReplaceTable(SquadTable, TableCounts.squads, n, kSpareSquadSlots, kMaxSquadCount,
                        "Squad", InitSquadStructure);
}

int ReallocateGroundTable(std::int16_t n) {
    return ReplaceTable(GroundTable, TableCounts.grounds, n, kSpareGroundSlots, kMaxGroundCount,
                        "Ground", InitGroundStructure);
}

int ReallocateRecordsTable(std::int16_t n) {
    return ReplaceTable(RecordsTable, TableCounts.records, n, 0, kMaxRecordsCount, "Records",
                        InitNumberedRecordsRow);
}

int GrowPlayerTable(std::int16_t n) {
    return GrowTable(PlayerTable, TableCounts.players, n, kSparePlayerSlots, kMaxPlayerCount,
                     "Player", InitPlayerStructure);
}

int GrowSquadTable(std::int16_t n) {
    return GrowTable(SquadTable, TableCounts.squads, n, kSpareSquadSlots, kMaxSquadCount, "Squad",
                     InitSquadStructure);
}

int GrowGroundTable(std::int16_t n) {
    return GrowTable(GroundTable, TableCounts.grounds, n, kSpareGroundSlots, kMaxGroundCount,
                     "Ground", InitGroundStructure);
}

void ClearSquadResults(SquadStructure& squad) {
    ClearResultsBlock(squad.results);
    // Belongs to the squad's results, so it is cleared with them; countries and grounds have only
    // the results block to clear.
    squad.reservedCleared = 0;
}

void ClearCountryResults(CountryStructure& country) {
    ClearResultsBlock(country.results);
}

void ClearGroundResults(GroundStructure& ground) {
    ClearResultsBlock(ground.results);
}
