// The record lists as parts of an HTML page: the title as a heading and each block of heads and
// entries preformatted.
#include "reports/html/record_lists_html.h"

#include "reports/html/html_page.h"
#include "reports/record_list_layouts.h"
#include "reports/record_list_report.h"

namespace {

// Puts the record lists into the open HTML page by handing the shared list writers a frame of
// three functions: one for the title, one to begin a block and one to end it. The named functions
// below only choose a list; the two general ones look up its layout and pass it on with the frame.
// Fixed lists read a records table given by the caller, while ranked lists take no table.
void WriteTitle(std::string_view title) {
    WriteHtmlH3(title);
}

// The stands' blocks have their wicket's heading.
void BeginBlock(std::string_view heading) {
    // The heading is written before the preformatted block opens, so it stays outside it. Lists
    // whose blocks have no heading pass an empty one and get no empty element.
    if (!heading.empty()) {
        WriteHtmlH4(heading);
    }
    BeginHtmlPre();
}

// Must close what BeginBlock opened; a block ended without this would leave the rest of the page
// preformatted.
void EndBlock() {
    EndHtmlPre();
}

// The initialisers go by position: title, block begin, block end. The last two have to remain a
// pair.
const ListFrame kFrame{WriteTitle, BeginBlock, EndBlock};

} // namespace

// The title and the HTML layout come from the list's own report entry, so a change to either is
// made there and not in the functions below. The table and row count go through unchecked to
// WriteFixedList.
void WriteFixedListHtml(FixedList list, const RecordsStructure* table, std::int16_t rows) {
    const FixedListReport& report = FixedListReportOf(list);
    WriteFixedList(list, table, rows, report.title, report.html, kFrame);
}

// The page reuses the layout of the text report, adjusted by a shift and heads of its own, so a
// change to the text layout shows in the HTML list as well.
void WriteRankedListHtml(RankedList list, std::int32_t rateDataFlag) {
    const RankedListReport& report = RankedListReportOf(list);
    WriteRankedList(list, rateDataFlag, report.title, report.text, report.htmlShift,
                    report.htmlHeads, kFrame);
}

// From here to WriteMostPointsSeriesHtml the functions share one signature and differ only in the
// list they name; a new fixed list needs its FixedList value, a report entry and a function like
// these.
void WriteHighestInningsHtml(const RecordsStructure* table, std::int16_t rows) {
    WriteFixedListHtml(FixedList::HighestInnings, table, rows);
}

void WriteLowestInningsHtml(const RecordsStructure* table, std::int16_t rows) {
    WriteFixedListHtml(FixedList::LowestInnings, table, rows);
}

void WriteHighestScoresHtml(const RecordsStructure* table, std::int16_t rows) {
    WriteFixedListHtml(FixedList::HighestScores, table, rows);
}

void WriteHighestPartnershipsHtml(const RecordsStructure* table, std::int16_t rows) {
    WriteFixedListHtml(FixedList::HighestPartnerships, table, rows);
}

void WriteBestBowlingInningsHtml(const RecordsStructure* table, std::int16_t rows) {
    WriteFixedListHtml(FixedList::BestBowlingInnings, table, rows);
}

void WriteBestBowlingTestHtml(const RecordsStructure* table, std::int16_t rows) {
    WriteFixedListHtml(FixedList::BestBowlingTest, table, rows);
}

void WriteMostCatchesInningsHtml(const RecordsStructure* table, std::int16_t rows) {
    WriteFixedListHtml(FixedList::MostCatchesInnings, table, rows);
}

void WriteMostCatchesTestHtml(const RecordsStructure* table, std::int16_t rows) {
    WriteFixedListHtml(FixedList::MostCatchesTest, table, rows);
}

void WriteMostDismissalsInningsHtml(const RecordsStructure* table, std::int16_t rows) {
    WriteFixedListHtml(FixedList::MostDismissalsInnings, table, rows);
}

void WriteMostDismissalsTestHtml(const RecordsStructure* table, std::int16_t rows) {
    WriteFixedListHtml(FixedList::MostDismissalsTest, table, rows);
}

void WriteMostPointsTestHtml(const RecordsStructure* table, std::int16_t rows) {
    WriteFixedListHtml(FixedList::MostPointsTest, table, rows);
}

void WriteMostRunsSeriesHtml(const RecordsStructure* table, std::int16_t rows) {
    WriteFixedListHtml(FixedList::MostRunsSeries, table, rows);
}

void WriteMostWicketsSeriesHtml(const RecordsStructure* table, std::int16_t rows) {
    WriteFixedListHtml(FixedList::MostWicketsSeries, table, rows);
}

void WriteMostCatchesSeriesHtml(const RecordsStructure* table, std::int16_t rows) {
    WriteFixedListHtml(FixedList::MostCatchesSeries, table, rows);
}

void WriteMostDismissalsSeriesHtml(const RecordsStructure* table, std::int16_t rows) {
    WriteFixedListHtml(FixedList::MostDismissalsSeries, table, rows);
}

void WriteMostPointsSeriesHtml(const RecordsStructure* table, std::int16_t rows) {
    WriteFixedListHtml(FixedList::MostPointsSeries, table, rows);
}

// The ranked lists from here to WriteHighestFieldingRatingsHtml pass 0 as the flag, as their
// callers have none to give.
void WriteMostRunsInTestsHtml() {
    WriteRankedListHtml(RankedList::MostRuns, 0);
}

void WriteHighestAverageHtml() {
    WriteRankedListHtml(RankedList::BattingAverage, 0);
}

void WriteMostHundredsHtml() {
    WriteRankedListHtml(RankedList::MostHundreds, 0);
}

void WriteMostWicketsInTestsHtml() {
    WriteRankedListHtml(RankedList::MostWickets, 0);
}

void WriteBestBowlingAverageHtml() {
    WriteRankedListHtml(RankedList::BowlingAverage, 0);
}

// Not to be confused with WriteMostCatchesTestHtml, which writes a fixed list from the caller's
// table; this one is ranked and takes no table.
void WriteMostCatchesInTestsHtml() {
    WriteRankedListHtml(RankedList::MostCatches, 0);
}

void WriteMostDismissalsInTestsHtml() {
    WriteRankedListHtml(RankedList::MostDismissals, 0);
}

void WriteMostPointsInTestsHtml() {
    WriteRankedListHtml(RankedList::MostPoints, 0);
}

void WriteBestPointsAverageHtml() {
    WriteRankedListHtml(RankedList::PointsAverage, 0);
}

void WriteBattingRatingsHtml() {
    WriteRankedListHtml(RankedList::BattingRating, 0);
}

void WriteHighestBattingRatingsHtml() {
    WriteRankedListHtml(RankedList::HighestBattingRating, 0);
}

void WriteBowlingRatingsHtml() {
    WriteRankedListHtml(RankedList::BowlingRating, 0);
}

void WriteHighestBowlingRatingsHtml() {
    WriteRankedListHtml(RankedList::HighestBowlingRating, 0);
}

void WriteFieldingRatingsHtml() {
    WriteRankedListHtml(RankedList::FieldingRating, 0);
}

void WriteHighestFieldingRatingsHtml() {
    WriteRankedListHtml(RankedList::HighestFieldingRating, 0);
}

// This list and the three after it pass on the caller's flag unchanged, so the caller decides it
// for each call.
void WriteScoringRateHtml(std::int32_t rateDataFlag) {
    WriteRankedListHtml(RankedList::ScoringRate, rateDataFlag);
}

void WriteFiftiesPercentHtml(std::int32_t rateDataFlag) {
    WriteRankedListHtml(RankedList::FiftiesPercent, rateDataFlag);
}

void WriteBowlingStrikeRateHtml(std::int32_t rateDataFlag) {
    WriteRankedListHtml(RankedList::BowlingStrikeRate, rateDataFlag);
}

void WriteEconomyRateHtml(std::int32_t rateDataFlag) {
    WriteRankedListHtml(RankedList::EconomyRate, rateDataFlag);
}
