// The database file: header, counts, players, squads, grounds and records rows.
#pragma once

#include <cstdint>
#include <filesystem>

#include "data/ground_record.h"
#include "data/player_record.h"
#include "data/records_row.h"
#include "data/squad_record.h"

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
