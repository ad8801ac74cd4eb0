// The record lists as parts of an HTML page.
#pragma once

#include <cstdint>

#include "competition/fixed_list_cells.h"
#include "competition/ranked_lists.h"
#include "data/records_row.h"

// A fixed list from the rows of the table: its title as a heading, then a preformatted block of
// its heads and entries (for the stands, a heading and a block for every wicket).
void WriteFixedListHtml(FixedList list, const RecordsStructure* table, std::int16_t rows);

// A ranked list as it stands now, ranked afresh, its columns moved left to fit the page. A rate
// list works out rates of its own unless the rate-data flag is 0 and RateArray holds them.
void WriteRankedListHtml(RankedList list, std::int32_t rateDataFlag);

// The fixed lists, from the table and its row count.
void WriteHighestInningsHtml(const RecordsStructure* table, std::int16_t rows);
void WriteLowestInningsHtml(const RecordsStructure* table, std::int16_t rows);
void WriteHighestScoresHtml(const RecordsStructure* table, std::int16_t rows);
void WriteHighestPartnershipsHtml(const RecordsStructure* table, std::int16_t rows);
void WriteBestBowlingInningsHtml(const RecordsStructure* table, std::int16_t rows);
void WriteBestBowlingTestHtml(const RecordsStructure* table, std::int16_t rows);
void WriteMostCatchesInningsHtml(const RecordsStructure* table, std::int16_t rows);
void WriteMostCatchesTestHtml(const RecordsStructure* table, std::int16_t rows);
void WriteMostDismissalsInningsHtml(const RecordsStructure* table, std::int16_t rows);
void WriteMostDismissalsTestHtml(const RecordsStructure* table, std::int16_t rows);
void WriteMostPointsTestHtml(const RecordsStructure* table, std::int16_t rows);
void WriteMostRunsSeriesHtml(const RecordsStructure* table, std::int16_t rows);
void WriteMostWicketsSeriesHtml(const RecordsStructure* table, std::int16_t rows);
void WriteMostCatchesSeriesHtml(const RecordsStructure* table, std::int16_t rows);
void WriteMostDismissalsSeriesHtml(const RecordsStructure* table, std::int16_t rows);
void WriteMostPointsSeriesHtml(const RecordsStructure* table, std::int16_t rows);

// The career and rating lists.
void WriteMostRunsInTestsHtml();
void WriteHighestAverageHtml();
void WriteMostHundredsHtml();
void WriteMostWicketsInTestsHtml();
void WriteBestBowlingAverageHtml();
void WriteMostCatchesInTestsHtml();
void WriteMostDismissalsInTestsHtml();
void WriteMostPointsInTestsHtml();
void WriteBestPointsAverageHtml();
void WriteBattingRatingsHtml();
void WriteHighestBattingRatingsHtml();
void WriteBowlingRatingsHtml();
void WriteHighestBowlingRatingsHtml();
void WriteFieldingRatingsHtml();
void WriteHighestFieldingRatingsHtml();

// The rate lists, with the rate-data flag.
void WriteScoringRateHtml(std::int32_t rateDataFlag);
void WriteFiftiesPercentHtml(std::int32_t rateDataFlag);
void WriteBowlingStrikeRateHtml(std::int32_t rateDataFlag);
void WriteEconomyRateHtml(std::int32_t rateDataFlag);
