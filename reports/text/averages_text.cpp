// The batting and bowling averages of a squad or of a series' sides as 78-column text.
#include "reports/text/averages_text.h"

#include <cstddef>

#include "competition/averages_figures.h"
#include "competition/averages_order.h"
#include "competition/state.h"
#include "data/state.h"
#include "reports/text/line_output.h"

namespace {

// Writes batting and bowling tables line by line through the shared line buffer. The ordering call
// leaves the players' order in the shared SortIndex and returns how many places it has, and the
// row writers then read SortIndex by place. One table therefore has to be finished before the next
// is ordered. Heads and rows use the same column numbers, so a column moved in one must be moved
// in the other.
void WriteBattingHeads() {
    ClearLineBuffer();
    PutTextAt("Player", 0);
    PutTextRightAligned("T", 28);
    PutTextRightAligned("I", 34);
    PutTextRightAligned("NO", 39);
    PutTextRightAligned("Runs", 47);
    PutTextRightAligned("Avge", 54);
    PutTextRightAligned("HS", 58);
    PutTextRightAligned("100", 64);
    PutTextRightAligned("50", 69);
    PutTextRightAligned("Ct", 74);
    PutTextRightAligned("St", 78);
    FlushLine(true);
}

// The row of the player at a place of the order; nothing for one who faced no ball.
void WriteBattingRow(const AveragesSource& source, int place) {
    BattingFigureTexts figures;
    // The test comes before the buffer is touched, so a player without figures leaves no empty
    // line, and a table may have fewer rows than the order has places.
    if (!BattingFiguresOf(source, SortIndex[std::size_t(place)], figures)) {
        return;
    }
    ClearLineBuffer();
    PutTextAt(figures.name, 0);
    PutTextRightAligned(figures.tests, 28);
    PutTextRightAligned(figures.innings, 34);
    PutTextRightAligned(figures.notOuts, 39);
    PutTextRightAligned(figures.runs, 47);
    // With no average to show the column stays blank and the later columns keep their places.
    if (!figures.average.empty()) {
        PutTextRightAligned(figures.average, 54);
    }
    PutTextRightAligned(figures.highestScore, 58);
    if (figures.highestScoreNotOut) {
        // The score ends just before column 58, so the star follows it directly, as in "104*",
        // without shifting the digits out of line with other scores.
        PutTextAt("*", 58);
    }
    PutTextRightAligned(figures.hundreds, 64);
    PutTextRightAligned(figures.fifties, 69);
    PutTextRightAligned(figures.catches, 74);
    PutTextRightAligned(figures.stumpings, 78);
    FlushLine(true);
}

void WriteBowlingHeads() {
    // These heads take two lines: the "5" and "10" stand above "wI" and "wM" and end at the same
    // columns, 75 and 78.
    ClearLineBuffer();
    PutTextRightAligned("5", 75);
    PutTextRightAligned("10", 78);
    FlushLine(true);
    ClearLineBuffer();
    PutTextAt("Player", 0);
    PutTextRightAligned("T", 28);
    PutTextRightAligned("O", 37);
    PutTextRightAligned("M", 43);
    PutTextRightAligned("Runs", 51);
    PutTextRightAligned("Wkts", 57);
    PutTextRightAligned("Avge", 64);
    PutTextRightAligned("Best", 70);
    PutTextRightAligned("wI", 75);
    PutTextRightAligned("wM", 78);
    FlushLine(true);
}

// The row of the player at a place of the order; nothing for one who bowled no ball.
void WriteBowlingRow(const AveragesSource& source, int place) {
    BowlingFigureTexts figures;
    if (!BowlingFiguresOf(source, SortIndex[std::size_t(place)], figures)) {
        return;
    }
    ClearLineBuffer();
    PutTextAt(figures.name, 0);
    PutTextRightAligned(figures.tests, 28);
    PutTextRightAligned(figures.overs, 37);
    PutTextRightAligned(figures.maidens, 43);
    PutTextRightAligned(figures.runs, 51);
    PutTextRightAligned(figures.wickets, 57);
    if (!figures.average.empty()) {
        PutTextRightAligned(figures.average, 64);
    }
    // Wickets end where runs begin, at column 68, so the two texts join into one figure and the
    // wickets line up whatever the length of the runs.
    PutTextRightAligned(figures.bestWickets, 68);
    PutTextAt(figures.bestRuns, 68);
    PutTextRightAligned(figures.fiveWicketInnings, 75);
    PutTextRightAligned(figures.tenWicketTests, 78);
    FlushLine(true);
}

} // namespace

void WriteSquadAveragesText(std::uint16_t subject, std::uint16_t kind) {
    const AveragesSource source{subject, kind};
    ClearLineBuffer();
    // For a squad that is not listed both tables write nothing, and only the empty lines below go
    // out.
    WriteBattingAveragesText(source);
    WriteNewLines(2);
    WriteBowlingAveragesText(source);
    WriteNewLines(2);
}

void WriteSeriesAveragesText() {
    WriteSeriesAveragesText(CurrentSeries);
}

void WriteSeriesAveragesText(const SeriesStructure& series) {
    // Subject 0 is the home side and 1 the away side. The series is passed along in the source, so
    // a series other than the current one can be written too.
    WriteBattingAveragesText({0, kSeriesAverages, &series});
    WriteNewLines(2);
    WriteBattingAveragesText({1, kSeriesAverages, &series});
    WriteNewLines(2);
    WriteBowlingAveragesText({0, kSeriesAverages, &series});
    WriteNewLines(2);
    WriteBowlingAveragesText({1, kSeriesAverages, &series});
}

void WriteBattingAveragesText(const AveragesSource& source) {
    // Tested before the title, so that no title stands over a missing table. The Lines functions
    // make no such test themselves.
    if (ListedSquad(source) == nullptr) {
        return;
    }
    WriteCentredLine(BattingAveragesTitle(source));
    WriteNewLine();
    WriteBattingAveragesLines(source);
}

void WriteBowlingAveragesText(const AveragesSource& source) {
    if (ListedSquad(source) == nullptr) {
        return;
    }
    WriteCentredLine(BowlingAveragesTitle(source));
    WriteNewLine();
    WriteBowlingAveragesLines(source);
}

void WriteBattingAveragesLines(const AveragesSource& source) {
    // Has to run before any row is written, since it sets the order the rows read.
    const int count = OrderByBattingAverage(source);
    WriteBattingHeads();
    for (int place = 0; place < count; ++place) {
        WriteBattingRow(source, place);
    }
}

void WriteBowlingAveragesLines(const AveragesSource& source) {
    const int count = OrderByBowlingAverage(source);
    WriteBowlingHeads();
    for (int place = 0; place < count; ++place) {
        WriteBowlingRow(source, place);
    }
}
