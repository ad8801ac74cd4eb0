// The tables' memory: allocation with spare slots, growth, replacement and freeing.
#pragma once

#include <cstddef>
#include <cstdint>

#include "data/country_record.h"
#include "data/database_header.h"
#include "data/ground_record.h"
#include "data/player_record.h"
#include "data/records_row.h"
#include "data/series_record.h"
#include "data/squad_record.h"

// Slots after the counted records that hold the current series' working copies.
inline constexpr int kSparePlayerSlots = 60;
inline constexpr int kSpareSquadSlots = 2;
inline constexpr int kSpareGroundSlots = 6;
inline constexpr int kLeagueGridSeries = 100;

// The largest counts whose every slot, spare ones included, has a positive 16-bit index.
inline constexpr int kMaxPlayerCount = 32767 - kSparePlayerSlots;
inline constexpr int kMaxSquadCount = 32767 - kSpareSquadSlots;
inline constexpr int kMaxGroundCount = 32767 - kSpareGroundSlots;
inline constexpr int kMaxRecordsCount = 32767;
inline constexpr int kMaxCountryCount = 32767;

// Every table as one set; a table that does not exist is null.
struct TableSet {
    PlayerStructure* players = nullptr;
    CountryStructure* countries = nullptr;
    SquadStructure* squads = nullptr;
    GroundStructure* grounds = nullptr;
    RecordsStructure* records = nullptr;
    SeriesStructure* leagueGrid = nullptr;
};

// Gives a zero-filled block of the size asked, or null when there is no memory.
using TableAllocator = void* (*)(std::size_t bytes);

// Makes table memory come from the allocator given; null goes back to the system's.
void SetTableAllocator(TableAllocator allocator);

// Whether every count lies between 0 and what its table can hold.
bool CountsFitTables(const NumberStructure& counts);

// Allocates every table for TableCounts, constructing nothing; 0 after a message when it fails.
int AllocateTables();

// Constructs every counted record, the league and the current series.
void ConstructTables();

// Frees every table that exists; safe to call twice.
void FreeTables();

// The tables in use, which are then no longer in use: every table pointer is null afterwards.
TableSet TakeTables();
// Puts the set in use in place of the tables in use, which are freed.
void PutTables(const TableSet& set);
// Copies of the tables in use, spare slots included, for TableCounts; false after a message when
// there is no memory, with nothing allocated.
bool CopyTables(TableSet& copy);
// Frees every table of the set; safe to call twice.
void FreeTableSet(TableSet& set);

// Replaces every table by new ones for the counts given and constructs them. When the counts do
// not fit or the memory cannot be had, shows why and returns 0 with the old tables in place.
int ReallocateAndInitTables(const NumberStructure& counts);

// Replace one table by one of n newly constructed records (old data conversion); 0 after a
// message when n does not fit or there is no memory, the old table then kept.
int ReallocatePlayerTable(std::int16_t n);
int ReallocateSquadTable(std::int16_t n);
int ReallocateGroundTable(std::int16_t n);
int ReallocateRecordsTable(std::int16_t n);

// Grow one table to n records, keeping the counted ones and constructing the new ones; the spare
// slots come back empty. 0 after a message when n does not fit or there is no memory.
int GrowPlayerTable(std::int16_t n);
int GrowSquadTable(std::int16_t n);
int GrowGroundTable(std::int16_t n);

void ClearSquadResults(SquadStructure& squad);
void ClearCountryResults(CountryStructure& country);
void ClearGroundResults(GroundStructure& ground);
