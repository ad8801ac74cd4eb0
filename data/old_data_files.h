// Reading the five data files of the game's older form ("NUMBER.DAT", "PLAYER.DAT", "SQUAD.DAT",
// "GROUND.DAT" and "RECORD.DAT", found in their folder whatever the case of their names) into the
// tables in use, each record widened to this version's layout. The old files are only read.
#pragma once

#include <filesystem>

#include "data/database_header.h"

// What the loaders noticed on the way.
struct OldDataNotes {
    // A file held another number of records than "NUMBER.DAT" said, and its table was fitted to
    // the file.
    bool adjusted = false;
};

// The counts "NUMBER.DAT" gives for the tables; false after its message.
bool LoadNumberDat(const std::filesystem::path& folder, NumberStructure& counts);

// Each fills its table from its file, fitting the table to the file's records when their number
// differs from the table's count (after saying so); false after the file's message.
bool LoadPlayerDat(const std::filesystem::path& folder, OldDataNotes& notes);
bool LoadSquadDat(const std::filesystem::path& folder, OldDataNotes& notes);
bool LoadGroundDat(const std::filesystem::path& folder, OldDataNotes& notes);

// Fills the records table from "RECORD.DAT", growing it when the file holds more rows; a folder
// without the file keeps the rows as they are. After the notes say a table was fitted, tells that
// the records may not match. False after the file's message.
bool LoadRecordDat(const std::filesystem::path& folder, const OldDataNotes& notes);

// Whether every squad names only players and grounds the tables hold; false after the squads'
// message.
bool CheckConvertedSquads();
