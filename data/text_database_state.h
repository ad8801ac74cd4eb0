// The process-wide state of the text database format: import mode and pass, export marks, id maps.
#pragma once

#include <cstdint>
#include <vector>

#include "data/tables.h"

inline constexpr std::uint16_t kImportAdd = 0;
inline constexpr std::uint16_t kImportOverwrite = 1;
inline constexpr std::uint16_t kImportMerge = 2;
inline constexpr std::uint16_t kImportReplace = 3;

// File ids go up to the largest count a table can hold, so every table index can be written.
inline constexpr int kPlayerIdLimit = kMaxPlayerCount;
inline constexpr int kGroundIdLimit = kMaxGroundCount;
inline constexpr int kSquadIdLimit = kMaxSquadCount;

// How an import puts the file's records into the tables; kept between imports.
extern std::uint16_t ImportMode;
// 1 while an import checks and maps the file, 2 while it applies it.
extern std::uint16_t ImportPass;

// One mark per table record, below 65535 when the record is to be written; a record beyond the
// end of its marks is not written.
extern std::vector<std::uint16_t> PlayerExportMarks;
extern std::vector<std::uint16_t> GroundExportMarks;
extern std::vector<std::uint16_t> SquadExportMarks;

// What the first pass of an import decided for one table, for the second pass to apply.
struct ImportTableMap {
    // File id to table slot, 65535 for an id the file does not define.
    std::vector<std::uint16_t> slots;
    // Records sent to slots beyond the table's count.
    int newRecords = 0;
    // Free slots marked as taken, to be freed again if the import goes no further.
    std::vector<int> taken;
    // Slots of the table already given to a record of the file.
    std::vector<bool> claimed;
    // Every slot below this one is in use.
    int freeSearchStart = 0;
};

struct ImportMapping {
    ImportTableMap players;
    ImportTableMap grounds;
    ImportTableMap squads;
};
extern ImportMapping ImportMap;

// Marks every record of the three tables for writing.
void MarkEverythingForExport();

// Puts the text format's state back as it is at start-up.
void ResetTextDatabaseState();
