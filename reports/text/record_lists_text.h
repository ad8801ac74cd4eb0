// The record lists as 78-column text reports.
#pragma once

#include <cstdint>

#include "competition/fixed_list_cells.h"
#include "competition/ranked_lists.h"
#include "data/records_row.h"

// A fixed list from the rows of the table: its title, then the heads and the entries down to the
// row count or the first empty entry (for the stands, a heading and the heads for every wicket).
void WriteFixedListText(FixedList list, const RecordsStructure* table, std::int16_t rows);

// A ranked list as it stands now: ranked afresh, its title, its heads and the players it shows.
// A rate list works out rates of its own unless the rate-data flag is 0 and RateArray holds them.
void WriteRankedListText(RankedList list, std::int32_t rateDataFlag);

// The fixed lists, from the table and its row count.
void WriteHighestInningsText(const RecordsStructure* table, std::int16_t rows);
void WriteLowestInningsText(const RecordsStructure* table, std::int16_t rows);
void WriteHighestScoresText(const RecordsStructure* table, std::int16_t rows);
void WriteHighestPartnershipsText(const RecordsStructure* table, std::int16_t rows);
void WriteBestBowlingInningsText(const RecordsStructure* table, std::int16_t rows);
void WriteBestBowlingTestText(const RecordsStructure* table, std::int16_t rows);
void WriteMostCatchesInningsText(const RecordsStructure* table, std::int16_t rows);
void WriteMostCatchesTestText(const RecordsStructure* table, std::int16_t rows);
void WriteMostDismissalsInningsText(const RecordsStructure* table, std::int16_t rows);
void WriteMostDismissalsTestText(const RecordsStructure* table, std::int16_t rows);
void WriteMostPointsTestText(const RecordsStructure* table, std::int16_t rows);
void WriteMostRunsSeriesText(const RecordsStructure* table, std::int16_t rows);
void WriteMostWicketsSeriesText(const RecordsStructure* table, std::int16_t rows);
void WriteMostCatchesSeriesText(const RecordsStructure* table, std::int16_t rows);
void WriteMostDismissalsSeriesText(const RecordsStructure* table, std::int16_t rows);
void WriteMostPointsSeriesText(const RecordsStructure* table, std::int16_t rows);

// The career and rating lists.
void WriteMostRunsInTestsText();
void WriteHighestAverageText();
void WriteMostHundredsText();
void WriteMostWicketsInTestsText();
void WriteBestBowlingAverageText();
void WriteMostCatchesInTestsText();
void WriteMostDismissalsInTestsText();
void WriteMostPointsInTestsText();
void WriteBestPointsAverageText();
void WriteBattingRatingsText();
void WriteHighestBattingRatingsText();
void WriteBowlingRatingsText();
void WriteHighestBowlingRatingsText();
void WriteFieldingRatingsText();
void WriteHighestFieldingRatingsText();

// The rate lists, with the rate-data flag.
void WriteScoringRateText(std::int32_t rateDataFlag);
void WriteFiftiesPercentText(std::int32_t rateDataFlag);
void WriteBowlingStrikeRateText(std::int32_t rateDataFlag);
void WriteEconomyRateText(std::int32_t rateDataFlag);
