// The record lists on the printer.
#include "reports/print/record_lists_print.h"

#include <span>
#include <vector>

#include "engine/text_format.h"
#include "reports/print/print_framework.h"
#include "reports/print/printed_report.h"
#include "reports/print/record_list_print_layouts.h"
#include "reports/record_list_layouts.h"
#include "reports/record_list_report.h"

namespace {

using platform::TextAlignment;

// A ranked list's page shows at most this many of its ranked entries.
constexpr int kPrintedRankedEntries = 60;
// The stands are printed four wickets to a page.
constexpr int kWicketsPerPage = 4;

constexpr int kTitleLine = 1;
constexpr int kHeadsLine = 5;
constexpr int kFirstEntryLine = 7;

// Draws the texts of a line of heads or an entry at y, each aligned at its column.
void PrintListLine(std::span<const ListPlacement> line, const ListCells& cells, int y,
                   const platform::Font& font) {
    for (const ListPlacement& placement : line) {
        const std::string text = PlacedText(placement, cells);
        // A cell without text is left out; the others stay where they are, since each has its own
        // column.
        if (text.empty()) {
            continue;
        }
        // An alignment that is neither left nor right is drawn centred.
        const TextAlignment alignment = placement.align == ListAlign::Left ? TextAlignment::Left
                                        : placement.align == ListAlign::Right
                                            ? TextAlignment::Right
                                            : TextAlignment::Centre;
        PrintTextAtColumn(int(placement.column), y, text, font, alignment);
    }
}

// The title centred on the grid's middle column, the heads below it, and the line above the
// heads where the layout has one.
void PrintTitleAndHeads(const PrintedListLayout& print, const char* title) {
    PrintTextAtColumn(print.columns / 2, PrintLineY(kTitleLine), title, PrintTitleFont,
                      TextAlignment::Centre);
    // The heads are fixed texts, so an empty set of cells is enough to draw them.
    const ListCells none{};
    if (!print.layout.headsAbove.empty()) {
        // Three and a half cells down, built from the margin because PrintLineY takes whole lines
        // only.
        PrintListLine(print.layout.headsAbove, none, PrintTopMargin + PrintCellHeights(7, 2),
                      PrintHeadFont);
    }
    PrintListLine(print.layout.heads, none, PrintLineY(kHeadsLine), PrintHeadFont);
}

// Where each entry stands: from line 7 a cell and a half apart, or for the widely spaced lists
// from line 7.5 seven quarters apart.
struct EntryLines {
    int first;
    int step;
};

// With a cell 40 high and no top margin, the entries start at 280 and step by 60; the wide ones
// start at 300 and step by 70.
EntryLines EntryLinesOf(const PrintedListLayout& print) {
    if (print.wideEntries) {
        return {PrintTopMargin + PrintCellHeights(15, 2), PrintCellHeights(7, 4)};
    }
    return {PrintLineY(kFirstEntryLine), PrintCellHeights(3, 2)};
}

// One wicket's block of stands from y: its heading, its column heads and its entries; the y
// below it.
int PrintWicketStands(const PrintedListLayout& print, const RecordsStructure* table, int rows,
                      int wicket, int y) {
    const ListCells none{};
    // The block takes four and a half cells before its first entry (one of space, two for the
    // heading, one and a half for the heads) and one more for each entry. Ten entries move y down
    // by 14.5 cells.
    y += PrintCellHeight;
    PrintTextAtColumn(print.columns / 2, y, Format("%s Wicket", WicketOrdinal(wicket)),
                      PrintHeadFont, TextAlignment::Centre);
    y += 2 * PrintCellHeight;
    PrintListLine(print.layout.heads, none, y, PrintBoldFont);
    y += PrintCellHeights(3, 2);
    // The callback holds y by reference, so each entry moves the same y that is returned for the
    // next block. Entries stand one cell apart here, closer than in the other lists.
    ForEachFixedEntry(FixedList::HighestPartnerships, table, rows, wicket,
                      [&](const ListCells& cells) {
                          PrintListLine(print.layout.entry, cells, y, PrintBodyFont);
                          y += PrintCellHeight;
                      });
    return y;
}

bool PrintPartnerships(const RecordsStructure* table, int rows) {
    const PrintedListLayout& print = FixedListPrintLayout(FixedList::HighestPartnerships);
    const char* title = FixedListReportOf(FixedList::HighestPartnerships).title;
    // Rounds up, so that the last two wickets get a page of their own: (10 + 3) / 4 is 3.
    const int pages = (10 + kWicketsPerPage - 1) / kWicketsPerPage;
    return PrintReport(print.reportName, print.columns, print.lines, pages, [&](int page) {
        PrintFooter();
        int y = PrintTopMargin;
        PrintTextAtColumn(print.columns / 2, y, title, PrintTitleFont, TextAlignment::Centre);
        y += 2 * PrintCellHeight;
        const int first = page * kWicketsPerPage;
        // Wickets count from 0: page 0 has 0 to 3, page 1 has 4 to 7, and on page 2 the bound of
        // 10 stops after 8 and 9. Each block starts at the y the one before it returned.
        for (int wicket = first; wicket < first + kWicketsPerPage && wicket < 10; ++wicket) {
            y = PrintWicketStands(print, table, rows, wicket, y);
        }
    });
}

} // namespace

// The partnerships need a block for each wicket and several pages, so they go their own way; the
// other fixed lists fit one page and pass 0 as the wicket. The table is read while the page is
// being drawn, inside PrintReport, and must stay unchanged until this returns.
bool PrintFixedList(FixedList list, const RecordsStructure* table, std::int16_t rows) {
    if (list == FixedList::HighestPartnerships) {
        return PrintPartnerships(table, rows);
    }
    const PrintedListLayout& print = FixedListPrintLayout(list);
    return PrintReport(print.reportName, print.columns, print.lines, 1, [&](int) {
        PrintFooter();
        PrintTitleAndHeads(print, FixedListReportOf(list).title);
        const EntryLines lines = EntryLinesOf(print);
        int y = lines.first;
        ForEachFixedEntry(list, table, rows, 0, [&](const ListCells& cells) {
            PrintListLine(print.layout.entry, cells, y, PrintBodyFont);
            y += lines.step;
        });
    });
}

bool PrintRankedList(RankedList list) {
    std::vector<ListCells> entries;
    // The entries are gathered before any job is opened, so a list that yields none of them
    // returns false without touching the printer. Such a false does not come from PrintReport,
    // which shows a box for its failures.
    if (!RankedListEntries(list, 0, true, kPrintedRankedEntries, entries)) {
        return false;
    }
    const PrintedListLayout& print = RankedListPrintLayout(list);
    return PrintReport(print.reportName, print.columns, print.lines, 1, [&](int) {
        PrintFooter();
        PrintTitleAndHeads(print, RankedListReportOf(list).title);
        const EntryLines lines = EntryLinesOf(print);
        int y = lines.first;
        // The entries are captured by reference, which holds because PrintReport draws the page
        // before it returns.
        for (const ListCells& cells : entries) {
            PrintListLine(print.layout.entry, cells, y, PrintBodyFont);
            y += lines.step;
        }
    });
}

// This and the fixed lists below only name their enumerator; what they share belongs in
// PrintFixedList.
bool PrintHighestInnings(const RecordsStructure* table, std::int16_t rows) {
    return PrintFixedList(FixedList::HighestInnings, table, rows);
}
bool PrintLowestInnings(const RecordsStructure* table, std::int16_t rows) {
    return PrintFixedList(FixedList::LowestInnings, table, rows);
}
bool PrintHighestScores(const RecordsStructure* table, std::int16_t rows) {
    return PrintFixedList(FixedList::HighestScores, table, rows);
}
// The one call here that prints three pages, as PrintFixedList passes it on to PrintPartnerships.
bool PrintHighestPartnerships(const RecordsStructure* table, std::int16_t rows) {
    return PrintFixedList(FixedList::HighestPartnerships, table, rows);
}
bool PrintBestBowlingInnings(const RecordsStructure* table, std::int16_t rows) {
    return PrintFixedList(FixedList::BestBowlingInnings, table, rows);
}
bool PrintBestBowlingTest(const RecordsStructure* table, std::int16_t rows) {
    return PrintFixedList(FixedList::BestBowlingTest, table, rows);
}
bool PrintMostCatchesInnings(const RecordsStructure* table, std::int16_t rows) {
    return PrintFixedList(FixedList::MostCatchesInnings, table, rows);
}
bool PrintMostCatchesTest(const RecordsStructure* table, std::int16_t rows) {
    return PrintFixedList(FixedList::MostCatchesTest, table, rows);
}
bool PrintMostDismissalsInnings(const RecordsStructure* table, std::int16_t rows) {
    return PrintFixedList(FixedList::MostDismissalsInnings, table, rows);
}
bool PrintMostDismissalsTest(const RecordsStructure* table, std::int16_t rows) {
    return PrintFixedList(FixedList::MostDismissalsTest, table, rows);
}
bool PrintMostPointsTest(const RecordsStructure* table, std::int16_t rows) {
    return PrintFixedList(FixedList::MostPointsTest, table, rows);
}
bool PrintMostRunsSeries(const RecordsStructure* table, std::int16_t rows) {
    return PrintFixedList(FixedList::MostRunsSeries, table, rows);
}
bool PrintMostWicketsSeries(const RecordsStructure* table, std::int16_t rows) {
    return PrintFixedList(FixedList::MostWicketsSeries, table, rows);
}
bool PrintMostCatchesSeries(const RecordsStructure* table, std::int16_t rows) {
    return PrintFixedList(FixedList::MostCatchesSeries, table, rows);
}
bool PrintMostDismissalsSeries(const RecordsStructure* table, std::int16_t rows) {
    return PrintFixedList(FixedList::MostDismissalsSeries, table, rows);
}
bool PrintMostPointsSeries(const RecordsStructure* table, std::int16_t rows) {
    return PrintFixedList(FixedList::MostPointsSeries, table, rows);
}

// The ranked lists take no table from the caller: PrintRankedList gathers their entries afresh at
// each call, so a page shows the state at the moment of printing.
bool PrintMostRunsInTests() {
    return PrintRankedList(RankedList::MostRuns);
}
bool PrintHighestAverage() {
    return PrintRankedList(RankedList::BattingAverage);
}
bool PrintMostHundreds() {
    return PrintRankedList(RankedList::MostHundreds);
}
bool PrintMostWicketsInTests() {
    return PrintRankedList(RankedList::MostWickets);
}
bool PrintBestBowlingAverage() {
    return PrintRankedList(RankedList::BowlingAverage);
}
bool PrintMostCatchesInTests() {
    return PrintRankedList(RankedList::MostCatches);
}
bool PrintMostDismissalsInTests() {
    return PrintRankedList(RankedList::MostDismissals);
}
bool PrintMostPointsInTests() {
    return PrintRankedList(RankedList::MostPoints);
}
bool PrintBestPointsAverage() {
    return PrintRankedList(RankedList::PointsAverage);
}
// This and the five rating lists after it share one set of columns and differ only in the
// enumerator, which selects entries, title and document name.
bool PrintBattingRatings() {
    return PrintRankedList(RankedList::BattingRating);
}
bool PrintHighestBattingRatings() {
    return PrintRankedList(RankedList::HighestBattingRating);
}
bool PrintBowlingRatings() {
    return PrintRankedList(RankedList::BowlingRating);
}
bool PrintHighestBowlingRatings() {
    return PrintRankedList(RankedList::HighestBowlingRating);
}
bool PrintFieldingRatings() {
    return PrintRankedList(RankedList::FieldingRating);
}
bool PrintHighestFieldingRatings() {
    return PrintRankedList(RankedList::HighestFieldingRating);
}
// The four rate lists from here on go through the same single page of at most sixty entries, each
// with its own columns.
bool PrintScoringRate() {
    return PrintRankedList(RankedList::ScoringRate);
}
bool PrintFiftiesPercent() {
    return PrintRankedList(RankedList::FiftiesPercent);
}
bool PrintBowlingStrikeRate() {
    return PrintRankedList(RankedList::BowlingStrikeRate);
}
bool PrintEconomyRate() {
    return PrintRankedList(RankedList::EconomyRate);
}
