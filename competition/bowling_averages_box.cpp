// The box that paints a squad's bowling averages, lowest average first.
#include "competition/bowling_averages_box.h"

#include <cstddef>

#include "competition/averages_box.h"
#include "competition/averages_figures.h"
#include "competition/averages_order.h"
#include "competition/state.h"

namespace {

// The rightmost column painted is 85, which this width has to take in.
constexpr int kColumns = 86;
// The heads of the last two columns take two lines.
constexpr int kUpperHeadingLine = 0;
constexpr int kHeadingLine = 1;
constexpr int kFirstRowLine = 3;

// The player at a place of the order on his line; the line stays empty for one who bowled no
// ball.
void PaintBowlingAveragesRow(AveragesPainter& painter, const AveragesSource& source, int place) {
    BowlingFigureTexts figures;
    // SortIndex turns the place into a squad slot, which holds good only while the order made in
    // PaintBowlingAverages stands. One who is skipped leaves a gap, since later players keep the
    // lines of their own places.
    if (!BowlingFiguresOf(source, SortIndex[std::size_t(place)], figures)) {
        return;
    }
    const int line = kFirstRowLine + place;
    painter.left(figures.name, 1, line);
    painter.right(figures.tests, 30, line);
    painter.right(figures.overs, 39, line);
    painter.right(figures.maidens, 46, line);
    painter.right(figures.runs, 55, line);
    painter.right(figures.wickets, 61, line);
    painter.right(figures.average, 69, line);
    // The best bowling is painted in two parts that meet at column 74: wickets end there and runs
    // start there. The join therefore stays in line whether either number has one digit or two.
    painter.right(figures.bestWickets, 74, line);
    painter.left(figures.bestRuns, 74, line);
    painter.right(figures.fiveWicketInnings, 81, line);
    painter.right(figures.tenWicketTests, 85, line);
}

void PaintBowlingAverages(platform::WindowId box, const AveragesBoxState& state) {
    if (ListedSquad(state.source) == nullptr) {
        return;
    }
    // This fills the shared SortIndex that the rows read, so it has to come before the loop and be
    // repeated at each paint, as another list may have sorted it since.
    const int count = OrderByBowlingAverage(state.source);
    AveragesPainter painter(box, state.list.grid, state.list.font);
    // The upper line completes the heads below it: "5" stands over "wI" and "10" over "wM", at the
    // same right edges.
    painter.right("5", 81, kUpperHeadingLine);
    painter.right("10", 85, kUpperHeadingLine);
    painter.left("Player", 1, kHeadingLine);
    painter.right("T", 30, kHeadingLine);
    painter.right("O", 39, kHeadingLine);
    painter.right("M", 46, kHeadingLine);
    painter.right("Runs", 55, kHeadingLine);
    painter.right("Wkts", 61, kHeadingLine);
    painter.right("Avge", 69, kHeadingLine);
    // The head ends at 76, not 74, so that it sits over the join of wickets and runs.
    painter.right("Best", 76, kHeadingLine);
    painter.right("wI", 81, kHeadingLine);
    painter.right("wM", 85, kHeadingLine);
    for (int place = 0; place < count; ++place) {
        PaintBowlingAveragesRow(painter, state.source, place);
    }
}

// Set-up fixes the title and size, painting sorts and draws, and the remaining messages are left
// to the common handler.
void BowlingAveragesBoxProc(platform::WindowId box, const platform::Message& message,
                            AveragesBoxState& state) {
    switch (message.number) {
    case platform::kInitDialogMessage:
        LayOutAveragesBox(box, state, kColumns, kFirstRowLine, BowlingAveragesTitle(state.source));
        break;
    case platform::kPaintMessage:
        PaintBowlingAverages(box, state);
        break;
    default:
        HandleAveragesBoxCommand(box, message, state.source, true);
        break;
    }
}

} // namespace

void RunBowlingAveragesBox(std::uint16_t subject, std::uint16_t kind) {
    // With no series named, a side of kind 1 is taken from CurrentSeries.
    RunAveragesBox("BowlingAveragesBox", {subject, kind}, BowlingAveragesBoxProc);
}
