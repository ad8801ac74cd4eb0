// The import modes and id limits of the text database format, and marking records for export.
#pragma once

#include <cstdint>

#include "data/tables.h"

inline constexpr std::uint16_t kImportAdd = 0;
inline constexpr std::uint16_t kImportOverwrite = 1;
inline constexpr std::uint16_t kImportMerge = 2;
inline constexpr std::uint16_t kImportReplace = 3;

// File ids go up to the largest count a table can hold, so every table index can be written.
inline constexpr int kPlayerIdLimit = kMaxPlayerCount;
inline constexpr int kGroundIdLimit = kMaxGroundCount;
inline constexpr int kSquadIdLimit = kMaxSquadCount;

// Marks every record of the three tables for writing.
void MarkEverythingForExport();
