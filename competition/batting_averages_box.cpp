// The box that paints a squad's batting averages, best average first.
#include "competition/batting_averages_box.h"

#include <cstddef>

#include "competition/averages_box.h"
#include "competition/averages_figures.h"
#include "competition/averages_order.h"
#include "competition/state.h"

namespace {

// The rightmost column painted is 82, so a column added beyond it needs a larger width here.
constexpr int kColumns = 83;
constexpr int kHeadingLine = 1;
constexpr int kFirstRowLine = 3;

// The player at a place of the order on his line; the line stays empty for one who faced no
// ball.
void PaintBattingAveragesRow(AveragesPainter& painter, const AveragesSource& source, int place) {
    BattingFigureTexts figures;
    // The place goes through SortIndex to the squad slot, so the order must have been built just
    // before. A player left out still uses up his line, as the line comes from the place and not
    // from a count of rows painted.
    if (!BattingFiguresOf(source, SortIndex[std::size_t(place)], figures)) {
        return;
    }
    const int line = kFirstRowLine + place;
    painter.left(figures.name, 1, line);
    painter.right(figures.tests, 30, line);
    painter.right(figures.innings, 36, line);
    painter.right(figures.notOuts, 41, line);
    painter.right(figures.runs, 49, line);
    painter.right(figures.average, 57, line);
    painter.right(figures.highestScore, 63, line);
    // The star has a column of its own after the score, so the scores stay aligned with or without
    // it.
    if (figures.highestScoreNotOut) {
        painter.right("*", 64, line);
    }
    painter.right(figures.hundreds, 68, line);
    painter.right(figures.fifties, 72, line);
    painter.right(figures.catches, 78, line);
    painter.right(figures.stumpings, 82, line);
}

void PaintBattingAverages(platform::WindowId box, const AveragesBoxState& state) {
    // Without a squad neither headings nor rows are painted.
    if (ListedSquad(state.source) == nullptr) {
        return;
    }
    // The order is built again at each paint because SortIndex is shared with the other averages
    // orders. Nothing may reorder it between this call and the last row below.
    const int count = OrderByBattingAverage(state.source);
    AveragesPainter painter(box, state.list.grid, state.list.font);
    // The heading columns repeat those in PaintBattingAveragesRow, with the same alignment, and
    // must be changed together with them.
    painter.left("Player", 1, kHeadingLine);
    painter.right("T", 30, kHeadingLine);
    painter.right("I", 36, kHeadingLine);
    painter.right("NO", 41, kHeadingLine);
    painter.right("Runs", 49, kHeadingLine);
    painter.right("Avge", 57, kHeadingLine);
    painter.right("HS", 63, kHeadingLine);
    painter.right("100", 68, kHeadingLine);
    painter.right("50", 72, kHeadingLine);
    painter.right("Ct", 78, kHeadingLine);
    painter.right("St", 82, kHeadingLine);
    for (int place = 0; place < count; ++place) {
        PaintBattingAveragesRow(painter, state.source, place);
    }
}

// The title and the size are settled once, when the box is set up, while the order and the figures
// are worked out at each paint. Messages of other kinds go to the handler shared by the averages
// boxes.
void BattingAveragesBoxProc(platform::WindowId box, const platform::Message& message,
                            AveragesBoxState& state) {
    switch (message.number) {
    case platform::kInitDialogMessage:
        LayOutAveragesBox(box, state, kColumns, kFirstRowLine, BattingAveragesTitle(state.source));
        break;
    case platform::kPaintMessage:
        PaintBattingAverages(box, state);
        break;
    default:
        HandleAveragesBoxCommand(box, message, state.source, true);
        break;
    }
}

} // namespace

void RunBattingAveragesBox(std::uint16_t subject, std::uint16_t kind) {
    // Only subject and kind are given, so the source's series stays null and kind 1 shows
    // CurrentSeries.
    RunAveragesBox("BattingAveragesBox", {subject, kind}, BattingAveragesBoxProc);
}
