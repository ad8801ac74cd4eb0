// The batting and bowling averages on the printer.
#include "reports/print/averages_print.h"

#include <cstddef>

#include "competition/averages_figures.h"
#include "competition/averages_order.h"
#include "competition/state.h"
#include "data/none.h"
#include "data/state.h"
#include "reports/print/print_framework.h"
#include "reports/print/printed_report.h"

namespace {

using platform::TextAlignment;

// Draws batting and bowling averages as tables that can be stacked down one page. Each table
// function checks that there is a squad to list, puts its players in order, then draws title,
// heads and rows. The order reaches the row functions through the shared SortIndex, so a table
// must be finished before the next one is ordered. Each function returns the y below its last row,
// and the two page functions pass that on to place the next table.
constexpr int kColumns = 85;
constexpr int kSquadLines = 72;
constexpr int kSeriesLines = 96;
// The middle of the 85 columns, on which both titles are centred.
constexpr int kTitleColumn = 43;

// Figures and their heads are both right-aligned through here at the same column numbers, so a
// column moved in a row must be moved in the heads too.
void Right(int column, int y, std::string_view text, const platform::Font& font) {
    PrintTextAtColumn(column, y, text, font, TextAlignment::Right);
}

// The y of a table's first row, below its title at y.
int FirstRowY(int y) {
    // Two cells lead from the title to the heads and a cell and a half from there to the first
    // row. The table functions place their heads by the same two cells.
    return y + 2 * PrintCellHeight + PrintCellHeights(3, 2);
}

// The row of the player at a place of the order at y; false, drawing nothing, for one who faced
// no ball.
bool PrintBattingAveragesRow(const AveragesSource& source, int place, int y) {
    BattingFigureTexts figures;
    // The place is a rank; SortIndex turns it into the player's index in the source.
    if (!BattingFiguresOf(source, SortIndex[std::size_t(place)], figures)) {
        return false;
    }
    const platform::Font& font = PrintBodyFont;
    PrintTextAtColumn(2, y, figures.name, font);
    Right(31, y, figures.tests, font);
    Right(37, y, figures.innings, font);
    Right(42, y, figures.notOuts, font);
    Right(50, y, figures.runs, font);
    if (!figures.average.empty()) {
        Right(58, y, figures.average, font);
    }
    Right(64, y, figures.highestScore, font);
    if (figures.highestScoreNotOut) {
        // The star ends one column beyond the score, so the digits of not-out and completed scores
        // still line up.
        Right(65, y, "*", font);
    }
    Right(69, y, figures.hundreds, font);
    Right(73, y, figures.fifties, font);
    Right(79, y, figures.catches, font);
    Right(83, y, figures.stumpings, font);
    return true;
}

// The row of the player at a place of the order at y; false, drawing nothing, for one who bowled
// no ball.
bool PrintBowlingAveragesRow(const AveragesSource& source, int place, int y) {
    BowlingFigureTexts figures;
    if (!BowlingFiguresOf(source, SortIndex[std::size_t(place)], figures)) {
        return false;
    }
    const platform::Font& font = PrintBodyFont;
    PrintTextAtColumn(1, y, figures.name, font);
    Right(30, y, figures.tests, font);
    Right(39, y, figures.overs, font);
    Right(46, y, figures.maidens, font);
    Right(55, y, figures.runs, font);
    Right(61, y, figures.wickets, font);
    if (!figures.average.empty()) {
        Right(69, y, figures.average, font);
    }
    // Wickets end and runs begin at column 74, so the best figures line up at their join however
    // many digits either side has.
    Right(74, y, figures.bestWickets, font);
    PrintTextAtColumn(74, y, figures.bestRuns, font);
    Right(81, y, figures.fiveWicketInnings, font);
    Right(84, y, figures.tenWicketTests, font);
    return true;
}

} // namespace

int PrintBattingAverages(const AveragesSource& source, int y) {
    // This comes before the ordering and the heads, so a source without a squad draws no empty
    // table and hands the caller's y back.
    if (ListedSquad(source) == nullptr) {
        return y;
    }
    // The order is by average for this table alone; the bowling table orders the players afresh.
    const int count = OrderByBattingAverage(source);
    PrintTextAtColumn(kTitleColumn, y, BattingAveragesTitle(source), PrintHeadFont,
                      TextAlignment::Centre);
    const int heads = y + 2 * PrintCellHeight;
    PrintTextAtColumn(2, heads, "Player", PrintBoldFont);
    const struct {
        const char* text;
        int column;
    } kHeads[] = {{"T", 31},  {"I", 37},   {"NO", 42}, {"Runs", 50}, {"Avge", 58},
                  {"HS", 64}, {"100", 69}, {"50", 73}, {"Ct", 79},   {"St", 83}};
    for (const auto& head : kHeads) {
        Right(head.column, heads, head.text, PrintBoldFont);
    }
    int row = FirstRowY(y);
    for (int place = 0; place < count; ++place) {
        // The row moves on only when something was drawn, so skipped players leave no gaps: 11
        // players, 3 of whom faced no ball, end 8 cells below the first row.
        if (PrintBattingAveragesRow(source, place, row)) {
            row += PrintCellHeight;
        }
    }
    return row;
}

int PrintBowlingAverages(const AveragesSource& source, int y) {
    if (ListedSquad(source) == nullptr) {
        return y;
    }
    const int count = OrderByBowlingAverage(source);
    PrintTextAtColumn(kTitleColumn, y, BowlingAveragesTitle(source), PrintHeadFont,
                      TextAlignment::Centre);
    // "5" and "10" stand one line above "wI" and "wM" with the same right ends, which makes
    // two-line heads of them.
    Right(81, y + PrintCellHeight, "5", PrintBoldFont);
    Right(84, y + PrintCellHeight, "10", PrintBoldFont);
    const int heads = y + 2 * PrintCellHeight;
    PrintTextAtColumn(1, heads, "Player", PrintBoldFont);
    const struct {
        const char* text;
        int column;
    } kHeads[] = {{"T", 30},    {"O", 39},    {"M", 46},  {"Runs", 55}, {"Wkts", 61},
                  {"Avge", 69}, {"Best", 76}, {"wI", 81}, {"wM", 84}};
    for (const auto& head : kHeads) {
        Right(head.column, heads, head.text, PrintBoldFont);
    }
    int row = FirstRowY(y);
    for (int place = 0; place < count; ++place) {
        if (PrintBowlingAveragesRow(source, place, row)) {
            row += PrintCellHeight;
        }
    }
    return row;
}

bool PrintSquadAverages(std::uint16_t subject, std::uint16_t kind) {
    // Leaving here means no print job is started for an absent subject.
    if (subject == kNone16) {
        return false;
    }
    const AveragesSource source{subject, kind};
    // The page function holds a reference to the local source, so it must run before PrintReport
    // returns.
    return PrintReport("Squad Averages", kColumns, kSquadLines, 1, [&source](int) {
        PrintFooter();
        // The batting table's end decides where the bowling table starts, two cells further down,
        // so a long batting list pushes the bowling down the page.
        const int end = PrintBattingAverages(source, PrintLineY(3));
        PrintBowlingAverages(source, end + 2 * PrintCellHeight);
    });
}

bool PrintSeriesAverages(const SeriesStructure& series) {
    return PrintReport("Series Averages", kColumns, kSeriesLines, 1, [&series](int) {
        PrintFooter();
        // Subject 0 is the home side and 1 the away side. The y is carried from table to table, so
        // the four calls must stay in this order.
        int y = PrintBattingAverages({0, kSeriesAverages, &series}, PrintTopMargin);
        y = PrintBattingAverages({1, kSeriesAverages, &series}, y + 2 * PrintCellHeight);
        y = PrintBowlingAverages({0, kSeriesAverages, &series}, y + 2 * PrintCellHeight);
        PrintBowlingAverages({1, kSeriesAverages, &series}, y + 2 * PrintCellHeight);
    });
}
