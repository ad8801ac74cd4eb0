// The record lists on the printer, one job for each list: its title, heads and entries on one
// page, the stands four wickets to a page.
#pragma once

#include <cstdint>

#include "competition/fixed_list_cells.h"
#include "competition/ranked_lists.h"
#include "data/records_row.h"

// A fixed list from the rows of the table: the entries from row 0 until the row count or the
// first empty entry, on the page however many there are. True when the document reached the
// printer; every failure is shown.
bool PrintFixedList(FixedList list, const RecordsStructure* table, std::int16_t rows);

// A ranked list as it stands now, ranked afresh: the players it shows among its first 60 ranked
// entries. A rate list uses the rates its open box holds in RateArray. True when the page
// reached the printer; every failure is shown.
bool PrintRankedList(RankedList list);

// The fixed lists, from the table and its row count.
bool PrintHighestInnings(const RecordsStructure* table, std::int16_t rows);
bool PrintLowestInnings(const RecordsStructure* table, std::int16_t rows);
bool PrintHighestScores(const RecordsStructure* table, std::int16_t rows);
bool PrintHighestPartnerships(const RecordsStructure* table, std::int16_t rows);
bool PrintBestBowlingInnings(const RecordsStructure* table, std::int16_t rows);
bool PrintBestBowlingTest(const RecordsStructure* table, std::int16_t rows);
bool PrintMostCatchesInnings(const RecordsStructure* table, std::int16_t rows);
bool PrintMostCatchesTest(const RecordsStructure* table, std::int16_t rows);
bool PrintMostDismissalsInnings(const RecordsStructure* table, std::int16_t rows);
bool PrintMostDismissalsTest(const RecordsStructure* table, std::int16_t rows);
bool PrintMostPointsTest(const RecordsStructure* table, std::int16_t rows);
bool PrintMostRunsSeries(const RecordsStructure* table, std::int16_t rows);
bool PrintMostWicketsSeries(const RecordsStructure* table, std::int16_t rows);
bool PrintMostCatchesSeries(const RecordsStructure* table, std::int16_t rows);
bool PrintMostDismissalsSeries(const RecordsStructure* table, std::int16_t rows);
bool PrintMostPointsSeries(const RecordsStructure* table, std::int16_t rows);

// The career, rating and rate lists.
bool PrintMostRunsInTests();
bool PrintHighestAverage();
bool PrintMostHundreds();
bool PrintMostWicketsInTests();
bool PrintBestBowlingAverage();
bool PrintMostCatchesInTests();
bool PrintMostDismissalsInTests();
bool PrintMostPointsInTests();
bool PrintBestPointsAverage();
bool PrintBattingRatings();
bool PrintHighestBattingRatings();
bool PrintBowlingRatings();
bool PrintHighestBowlingRatings();
bool PrintFieldingRatings();
bool PrintHighestFieldingRatings();
bool PrintScoringRate();
bool PrintFiftiesPercent();
bool PrintBowlingStrikeRate();
bool PrintEconomyRate();
