// The boxes that show the record lists, one for each list, with a Print button that prints the
// list, File and HTML buttons that save it as a text report or an HTML page and a Mail button
// that mails the text report.
#pragma once

#include <cstdint>

#include "data/records_row.h"
#include "data/state.h"

// The fixed lists of the records table given, down to its row count or a list's first empty
// entry. The stands are shown in ten boxes in a row, from the 1st wicket to the 10th.
void RunHighestInningsBox(const RecordsStructure* table, std::int16_t rows);
void RunLowestInningsBox(const RecordsStructure* table, std::int16_t rows);
void RunHighestScoresBox(const RecordsStructure* table, std::int16_t rows);
void RunHighestPartnershipsBox(const RecordsStructure* table, std::int16_t rows);
void RunWicketsInningsBox(const RecordsStructure* table, std::int16_t rows);
void RunWicketsTestBox(const RecordsStructure* table, std::int16_t rows);
void RunFielderInningsBox(const RecordsStructure* table, std::int16_t rows);
void RunFielderTestBox(const RecordsStructure* table, std::int16_t rows);
void RunKeeperInningsBox(const RecordsStructure* table, std::int16_t rows);
void RunKeeperTestBox(const RecordsStructure* table, std::int16_t rows);
void RunPointsTestBox(const RecordsStructure* table, std::int16_t rows);
void RunRunsSeriesBox(const RecordsStructure* table, std::int16_t rows);
void RunWktsSeriesBox(const RecordsStructure* table, std::int16_t rows);
void RunFielderSeriesBox(const RecordsStructure* table, std::int16_t rows);
void RunKeeperSeriesBox(const RecordsStructure* table, std::int16_t rows);
void RunPointsSeriesBox(const RecordsStructure* table, std::int16_t rows);

// A fixed list's box for the records table of the database.
template <void (*Run)(const RecordsStructure* table, std::int16_t rows)>
void RunWithRecordsTable() {
    Run(RecordsTable, TableCounts.records);
}

// The career and rating lists, ranked under the sorting cursor as the box opens; each shows the
// best as many players as the fixed lists hold.
void RunRunsTestsBox();
void RunBattingAverageBox();
void RunHundredsBox();
void RunWicketsBox();
void RunBowlingAverageBox();
void RunFielderTestsBox();
void RunKeeperTestsBox();
void RunPointsTestsBox();
void RunRatingAverageBox();
void RunBattingRatingBox();
void RunHighestBattingRatingBox();
void RunBowlingRatingBox();
void RunHighestBowlingRatingBox();
void RunFieldingRatingBox();
void RunHighestFieldingRatingBox();

// The rate lists hold a rate for every player in RateArray while their box is open. Each
// returns 0 when that memory cannot be had (the box is then not shown), else the box's result:
// 1 after OK, 0 after a close from the title bar.
int RunBattingSRBox();
int RunPercent50Box();
int RunBowlingSRBox();
int RunEconomyBox();

// The batting, bowling, fielding and points boxes in the menu's order, one after another, the
// fixed lists from RecordsTable; and all four groups in turn.
void RunBattingRecordsBoxes();
void RunBowlingRecordsBoxes();
void RunFieldingRecordsBoxes();
void RunPointsRecordsBoxes();
void RunAllRecordsBoxes();
