// The record lists as 78-column text reports: a centred title, an empty line and the heads.
#include "reports/text/record_lists_text.h"

#include "reports/record_list_layouts.h"
#include "reports/record_list_report.h"
#include "reports/text/line_output.h"

namespace {

// Connects the record lists to the plain text output. A list value selects a report description,
// whose title and text layout go to WriteFixedList or WriteRankedList together with kFrame, the
// callbacks that write titles and open blocks as text. Fixed lists read a table handed in by the
// caller, while ranked lists take none. The many named functions only choose the list and pass
// their arguments on, so a change to the common form belongs in the two general functions or in
// the frame. The output stream must be open beforehand.
void WriteTitle(std::string_view title) {
    WriteCentredLine(title);
}

// A block starts with an empty line, and the stands' blocks with their wicket's heading.
void BeginBlock(std::string_view heading) {
    // This is also the empty line below the title, since WriteTitle adds none.
    WriteNewLine();
    // Lists without block headings pass an empty text and get the empty line alone.
    if (!heading.empty()) {
        WriteCentredLine(heading);
    }
}

// Filled by position, so the order has to follow the members of ListFrame. Both general functions
// share it, which gives fixed and ranked lists the same title and spacing.
const ListFrame kFrame{WriteTitle, BeginBlock, nullptr};

} // namespace

// The table and row count are handed on unchecked, so what holds for WriteFixedList holds for the
// caller here.
void WriteFixedListText(FixedList list, const RecordsStructure* table, std::int16_t rows) {
    const FixedListReport& report = FixedListReportOf(list);
    WriteFixedList(list, table, rows, report.title, report.text, kFrame);
}

// Apart from the list and the flag, every argument is fixed or looked up, so all ranked text lists
// are laid out on the same terms.
void WriteRankedListText(RankedList list, std::int32_t rateDataFlag) {
    const RankedListReport& report = RankedListReportOf(list);
    WriteRankedList(list, rateDataFlag, report.title, report.text, 0, {}, kFrame);
}

// Each fixed list takes the same table type, so the compiler cannot notice a table that belongs to
// another list; the caller has to pair them. This applies to all the fixed-list functions that
// follow.
void WriteHighestInningsText(const RecordsStructure* table, std::int16_t rows) {
    WriteFixedListText(FixedList::HighestInnings, table, rows);
}

void WriteLowestInningsText(const RecordsStructure* table, std::int16_t rows) {
    WriteFixedListText(FixedList::LowestInnings, table, rows);
}

void WriteHighestScoresText(const RecordsStructure* table, std::int16_t rows) {
    WriteFixedListText(FixedList::HighestScores, table, rows);
}

// The stands come in a block per wicket, so here BeginBlock receives headings to write.
void WriteHighestPartnershipsText(const RecordsStructure* table, std::int16_t rows) {
    WriteFixedListText(FixedList::HighestPartnerships, table, rows);
}

// Figures for one innings; those for a whole Test are a separate list with a table of its own to
// pass.
void WriteBestBowlingInningsText(const RecordsStructure* table, std::int16_t rows) {
    WriteFixedListText(FixedList::BestBowlingInnings, table, rows);
}

void WriteBestBowlingTestText(const RecordsStructure* table, std::int16_t rows) {
    WriteFixedListText(FixedList::BestBowlingTest, table, rows);
}

void WriteMostCatchesInningsText(const RecordsStructure* table, std::int16_t rows) {
    WriteFixedListText(FixedList::MostCatchesInnings, table, rows);
}

void WriteMostCatchesTestText(const RecordsStructure* table, std::int16_t rows) {
    WriteFixedListText(FixedList::MostCatchesTest, table, rows);
}

void WriteMostDismissalsInningsText(const RecordsStructure* table, std::int16_t rows) {
    WriteFixedListText(FixedList::MostDismissalsInnings, table, rows);
}

void WriteMostDismissalsTestText(const RecordsStructure* table, std::int16_t rows) {
    WriteFixedListText(FixedList::MostDismissalsTest, table, rows);
}

void WriteMostPointsTestText(const RecordsStructure* table, std::int16_t rows) {
    WriteFixedListText(FixedList::MostPointsTest, table, rows);
}

// From here on the fixed lists cover a series, not an innings or a Test.
void WriteMostRunsSeriesText(const RecordsStructure* table, std::int16_t rows) {
    WriteFixedListText(FixedList::MostRunsSeries, table, rows);
}

void WriteMostWicketsSeriesText(const RecordsStructure* table, std::int16_t rows) {
    WriteFixedListText(FixedList::MostWicketsSeries, table, rows);
}

void WriteMostCatchesSeriesText(const RecordsStructure* table, std::int16_t rows) {
    WriteFixedListText(FixedList::MostCatchesSeries, table, rows);
}

void WriteMostDismissalsSeriesText(const RecordsStructure* table, std::int16_t rows) {
    WriteFixedListText(FixedList::MostDismissalsSeries, table, rows);
}

void WriteMostPointsSeriesText(const RecordsStructure* table, std::int16_t rows) {
    WriteFixedListText(FixedList::MostPointsSeries, table, rows);
}

// Takes no table or row count, because a ranked list is drawn up from the players as they stand.
// The 0 only fills the flag parameter, which matters to rate lists; the other career and rating
// lists pass it too.
void WriteMostRunsInTestsText() {
    WriteRankedListText(RankedList::MostRuns, 0);
}

// The average meant is the batting one; bowling and points averages have their own lists.
void WriteHighestAverageText() {
    WriteRankedListText(RankedList::BattingAverage, 0);
}

void WriteMostHundredsText() {
    WriteRankedListText(RankedList::MostHundreds, 0);
}

void WriteMostWicketsInTestsText() {
    WriteRankedListText(RankedList::MostWickets, 0);
}

void WriteBestBowlingAverageText() {
    WriteRankedListText(RankedList::BowlingAverage, 0);
}

void WriteMostCatchesInTestsText() {
    WriteRankedListText(RankedList::MostCatches, 0);
}

void WriteMostDismissalsInTestsText() {
    WriteRankedListText(RankedList::MostDismissals, 0);
}

void WriteMostPointsInTestsText() {
    WriteRankedListText(RankedList::MostPoints, 0);
}

void WriteBestPointsAverageText() {
    WriteRankedListText(RankedList::PointsAverage, 0);
}

// Ranks by the rating held now, whereas the function after it ranks by the highest rating reached.
// Bowling and fielding have the same pair.
void WriteBattingRatingsText() {
    WriteRankedListText(RankedList::BattingRating, 0);
}

void WriteHighestBattingRatingsText() {
    WriteRankedListText(RankedList::HighestBattingRating, 0);
}

void WriteBowlingRatingsText() {
    WriteRankedListText(RankedList::BowlingRating, 0);
}

void WriteHighestBowlingRatingsText() {
    WriteRankedListText(RankedList::HighestBowlingRating, 0);
}

void WriteFieldingRatingsText() {
    WriteRankedListText(RankedList::FieldingRating, 0);
}

void WriteHighestFieldingRatingsText() {
    WriteRankedListText(RankedList::HighestFieldingRating, 0);
}

// Here the caller supplies the flag. Pass 0 only when RateArray may serve as the source of the
// rates; any other value has them worked out anew. The three rate lists below follow the same
// rule.
void WriteScoringRateText(std::int32_t rateDataFlag) {
    WriteRankedListText(RankedList::ScoringRate, rateDataFlag);
}

void WriteFiftiesPercentText(std::int32_t rateDataFlag) {
    WriteRankedListText(RankedList::FiftiesPercent, rateDataFlag);
}

void WriteBowlingStrikeRateText(std::int32_t rateDataFlag) {
    WriteRankedListText(RankedList::BowlingStrikeRate, rateDataFlag);
}

void WriteEconomyRateText(std::int32_t rateDataFlag) {
    WriteRankedListText(RankedList::EconomyRate, rateDataFlag);
}
