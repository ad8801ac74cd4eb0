// Converting a database kept in the game's older form of five data files into a new database
// file, which becomes the open database.
#pragma once

#include <filesystem>

// The Open dialog for the old "NUMBER.DAT"; 1 with its path given when one was chosen, 0 when
// the user cancelled.
int PickOldDataFolder(std::filesystem::path& numberFile);

// Converts the old files in the folder of "NUMBER.DAT" into new tables, then asks for the name of
// the new database, saves it there and only then puts the new tables in place, with the new
// database as the open one. The old files are never written. 1 when converted; 0 after a
// message, or when the user gave no name, with the tables and the open database as they were.
int ConvertDatFilesToDatabase(const std::filesystem::path& numberFile);
