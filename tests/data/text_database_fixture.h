// A small text database and table snapshots for the tests of the text database format.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/database_header.h"

// 21 players (ids 0-20), 6 grounds (ids 0-5) and one squad (id 0) of the first 12 players.
extern const std::string kSmallDatabaseText;

// The text with the first occurrence of `from` replaced by `to`.
std::string Replaced(std::string text, std::string_view from, std::string_view to);

// The number of the line, counting from 1, that holds the first occurrence of `needle`.
int LineOf(std::string_view text, std::string_view needle);

// Tables for the counts with every record constructed, and the import state as at start-up.
void MakeTables(const NumberStructure& counts);

// Frees a player, ground or squad slot as an editor's delete leaves it.
void FreePlayerSlot(int slot);
void FreeGroundSlot(int slot);
void FreeSquadSlot(int slot);

// The counts and every byte of the counted players, squads and grounds.
std::string TableSnapshot();

// TableSnapshot with the records rows, the series, the league, the state of play, the header
// and the open database's path.
std::string WholeDatabaseSnapshot();

// Runs both passes of an import of the text in the mode given; 1 when imported.
int ImportText(std::string_view text, std::uint16_t mode);
