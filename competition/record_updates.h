// Offering a finished Test's and series' candidates to the fixed record lists.
#pragma once

#include <cstdint>

#include "data/records_row.h"

// Each offers the candidates of the Test in play (or, for the series, of the current series) to
// its lists of the records table of the given depth; a squad filter other than 65535 offers only
// that squad's candidates.
void UpdateBattingRecords(RecordsStructure* table, int rows, std::uint16_t squadFilter);
void UpdateBowlingRecords(RecordsStructure* table, int rows, std::uint16_t squadFilter);
void UpdateFieldingRecords(RecordsStructure* table, int rows, std::uint16_t squadFilter);
void UpdatePointsTestRecords(RecordsStructure* table, int rows, std::uint16_t squadFilter);
void UpdateSeriesRecords(RecordsStructure* table, int rows, std::uint16_t squadFilter);
