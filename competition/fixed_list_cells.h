// The sixteen fixed record lists by name, and the texts of their entries as every list shows
// them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "competition/list_cells.h"
#include "data/records_row.h"

enum class FixedList {
    HighestInnings,
    LowestInnings,
    HighestScores,
    HighestPartnerships,
    BestBowlingInnings,
    BestBowlingTest,
    MostCatchesInnings,
    MostCatchesTest,
    MostDismissalsInnings,
    MostDismissalsTest,
    MostPointsTest,
    MostRunsSeries,
    MostWicketsSeries,
    MostCatchesSeries,
    MostDismissalsSeries,
    MostPointsSeries,
};

// The texts of the list's entry in a row (for the stands, of the wicket 0-9); false, filling
// nothing, when the entry is empty, which ends the list.
bool FixedEntryCells(FixedList list, const RecordsStructure& row, int wicket, ListCells& cells);

// Hands the cells of each entry of the list (for the stands, of the wicket 0-9) to the entry
// given, from row 0 until the row count or the first empty entry.
void ForEachFixedEntry(FixedList list, const RecordsStructure* table, int rows, int wicket,
                       const std::function<void(const ListCells&)>& entry);

// "1st" to "10th" for the wickets 0 to 9, whose stands the lists keep apart.
const char* WicketOrdinal(int wicket);

// The player's name by his number; empty for a number that names no player.
std::string RecordPlayerName(std::uint16_t player);
