// The database file: header, counts, players, squads, grounds and records rows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "data/atomic_file.h"
#include "data/database_header.h"
#include "data/ground_record.h"
#include "data/player_record.h"
#include "data/records_row.h"
#include "data/squad_record.h"
#include "data/tables.h"

// Loads a database into the tables. The whole file is checked first (header, version, record
// sizes, counts, length); a file that fails shows its message and changes nothing. Returns 1
// when loaded.
int LoadDatabase(const std::filesystem::path& path);

// Saves the tables' counted records to the path, through a new file renamed over the old one.
// Returns 1 when saved; otherwise shows why and leaves the old file as it was.
int SaveDatabase(const std::filesystem::path& path);

// Bring a record read from a file of an older version up to this version's layout.
void UpgradePlayerStructure(PlayerStructure& player, std::uint32_t version);
void UpgradeSquadStructure(SquadStructure& squad, std::uint32_t version);
void UpgradeGroundStructure(GroundStructure& ground, std::uint32_t version);
void UpgradeRecordsStructure(RecordsStructure& row, std::uint32_t version);

// The database part at the front of a database file or a saved position: header, counts,
// players, squads, grounds and records rows, as found in the file's bytes.
inline constexpr int kDatabaseTables = 4;
// The largest database part the format holds: every table at its largest count.
inline constexpr std::size_t kMaxDatabaseBytes =
    sizeof(DatabaseHeader) + sizeof(NumberStructure) +
    std::size_t(kMaxPlayerCount) * sizeof(PlayerStructure) +
    std::size_t(kMaxSquadCount) * sizeof(SquadStructure) +
    std::size_t(kMaxGroundCount) * sizeof(GroundStructure) +
    std::size_t(kMaxRecordsCount) * sizeof(RecordsStructure);
struct DatabaseImage {
    DatabaseHeader header;
    NumberStructure counts;
    std::size_t tableStart[kDatabaseTables]; // players, squads, grounds, records rows
    std::size_t end;
};

// Checks the header (version, record sizes), the counts, the length of the database part and the
// players and grounds its squads name. On failure the message names the block that cannot be read
// from the source ("Unable to read Squad Structure from Saved Data.").
bool CheckDatabaseImage(const std::string& bytes, const char* source, DatabaseImage& image,
                        std::string& failure);

// Puts a checked database part into the tables, into new ones when the counts differ. 0 after a
// message when there is no memory for them, the tables then as they were.
int PutDatabaseImage(const std::string& bytes, const DatabaseImage& image);

// Writes the header given, the counts and the counted records of the tables. On failure the
// message names the block that failed ("Unable to write Player Structure to Database.").
bool WriteDatabaseImage(AtomicFile& file, const DatabaseHeader& header, const char* target,
                        std::string& failure);

// The header with this version's number and record sizes.
DatabaseHeader CurrentVersionHeader(const DatabaseHeader& header);

// The header in memory takes this version's number and record sizes and the flags of the file's
// header; its name and path stay.
void TakeDatabaseHeaderFlags(const DatabaseHeader& fileHeader);
