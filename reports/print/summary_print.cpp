// The series summary on the printer.
#include "reports/print/summary_print.h"

#include <cstdint>
#include <string>

#include "data/text_field.h"
#include "reports/formatted.h"
#include "reports/print/print_framework.h"
#include "reports/print/printed_report.h"
#include "reports/scorecard_names.h"
#include "reports/text/innings_scorecard.h"
#include "reports/text/test_summary_lines.h"

namespace {

using platform::TextAlignment;

constexpr int kColumns = 89;
constexpr int kLines = 112;
constexpr int kMiddleColumn = 45;

// One innings of a Test's block at (x, y): its name and total, then its leaders, each on his
// own row whether or not the one before him is named.
void PrintInningsSummary(const SeriesStructure& series, const TestStructure& test, int index, int x,
                         int y) {
    // The block takes five rows from y: the name with the total, two for batsmen and two for
    // bowlers. Its widest line ends 40 cells from x, short of the 48 cells between the left and
    // right blocks.
    const InningsStructure& innings = test.innings[index];
    const int w = PrintCellWidth;
    const int h = PrintCellHeight;
    PrintTextAt(x, y, InningsSummaryName(series, test, index), PrintBodyFont);
    PrintTextAt(x + 40 * w, y, InningsSummaryTotal(innings), PrintBodyFont, TextAlignment::Right);
    const InningsLeaders leaders = LeadersOf(innings);
    for (int place = 0; place < 2; ++place) {
        const int position = leaders.batsmen[place];
        // A negative position means that no batsman holds this place. It must be passed over
        // before it is used as an index.
        if (position < 0) {
            continue;
        }
        const BatsmanInnings& batsman = innings.batsmen[position];
        const int row = y + (1 + place) * h;
        PrintTextAt(x, row, XIDisplayName(series, test, innings.battingSide & 1, position),
                    PrintBodyFont);
        // The runs are read as a signed 16-bit number, so the bits 0xFFFF would print as -1. The
        // same is done for the runs of a bowler below.
        PrintTextAt(x + 27 * w, row, Formatted("%d", int(std::int16_t(batsman.runs))),
                    PrintBodyFont, TextAlignment::Right);
        if (batsman.howOut == kNotOut) {
            PrintTextAt(x + 28 * w, row, "not out", PrintBodyFont);
        }
    }
    for (int place = 0; place < 2; ++place) {
        const int position = leaders.bowlers[place];
        if (position < 0) {
            continue;
        }
        const BowlerInnings& bowler = innings.bowlers[position];
        // The bowlers start at the third row even when a batsman's row is blank, so that blocks
        // side by side stay level.
        const int row = y + (3 + place) * h;
        PrintTextAt(x, row, XIDisplayName(series, test, innings.fieldingSide & 1, position),
                    PrintBodyFont);
        PrintTextAt(x + 27 * w, row,
                    Formatted("%d for %d", int(bowler.wickets), int(std::int16_t(bowler.runs))),
                    PrintBodyFont, TextAlignment::Right);
    }
}

} // namespace

// Each offset is taken from y, so the block can stand anywhere on a page. It covers 17 lines, from
// the heading at y to the status 16 cells below.
void PrintTestSummary(const SeriesStructure& series, const TestStructure& test, int testIndex,
                      int y) {
    const int x0 = PrintLeftMargin;
    const int w = PrintCellWidth;
    const int h = PrintCellHeight;
    PrintTextAt(x0, y, TestSummaryHeading(series, testIndex), PrintHeadFont);
    // The Man of the Match line takes the font last used: the body's once an innings was drawn.
    const platform::Font* lastFont = &PrintHeadFont;
    for (int index = 0; index < 4; ++index) {
        if (!IsPlayedInnings(test.innings[index])) {
            continue;
        }
        // Even indexes go to the left and odd ones to the right, with innings 0 and 1 above
        // innings 2 and 3. Innings 3, for example, starts 48 cells across and 8 down. An innings
        // that was not played leaves its quarter empty.
        const int x = index % 2 == 0 ? x0 : x0 + 48 * w;
        const int row = index < 2 ? y + 2 * h : y + 8 * h;
        PrintInningsSummary(series, test, index, x, row);
        lastFont = &PrintBodyFont;
    }
    PrintTextAt(x0 + 45 * w, y + 14 * h, TextOfField(test.manOfTheMatchText), *lastFont,
                TextAlignment::Centre);
    PrintTextAt(x0 + 45 * w, y + 16 * h, TextOfField(test.status), PrintBoldFont,
                TextAlignment::Centre);
}

bool PrintSeriesSummary(const SeriesStructure& series) {
    return PrintReport("Series Summary", kColumns, kLines, 1, [&series](int) {
        PrintFooter();
        PrintTextAtColumn(kMiddleColumn, 0, SeriesSummaryTitle(series), PrintTitleFont,
                          TextAlignment::Centre);
        // The count of Tests is also held to kMaxSeriesTests, so a larger stored count cannot lead
        // past that limit.
        for (int index = 0; index < series.testCount && index < kMaxSeriesTests; ++index) {
            if (IsBegunTest(series.tests[index])) {
                PrintTestSummary(series, series.tests[index], index, PrintLineY(17 * index + 4));
            }
        }
        PrintTextAtColumn(kMiddleColumn, PrintLineY(108), SeriesStandingLine(series), PrintHeadFont,
                          TextAlignment::Centre);
    });
}
