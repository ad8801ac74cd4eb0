// The box that paints a squad's performance points averages, best average first.
#include "competition/rating_averages_box.h"

#include <cstddef>

#include "competition/averages_box.h"
#include "competition/averages_figures.h"
#include "competition/averages_order.h"
#include "competition/state.h"

namespace {

// Shows one squad's points averages in a box whose running is left to the shared averages box
// code. RunRatingAveragesBox passes the subject and kind on together with a message handler. That
// handler lays the box out when it is initialised, sorts and draws the squad at each paint
// message, and leaves other messages to the common command handler. The order of the players
// travels through the shared SortIndex, so sorting has to come before any row is painted.
constexpr int kColumns = 55;
constexpr int kHeadingLine = 1;
constexpr int kFirstRowLine = 3;

// The player at a place of the order on his line; the line stays empty for one without a Test.
void PaintRatingAveragesRow(AveragesPainter& painter, const AveragesSource& source, int place) {
    PointsFigureTexts figures;
    if (!PointsFiguresOf(source, SortIndex[std::size_t(place)], figures)) {
        return;
    }
    const int line = kFirstRowLine + place;
    painter.left(figures.name, 1, line);
    painter.right(figures.tests, 30, line);
    painter.right(figures.points, 39, line);
    painter.right(figures.average, 48, line);
    painter.right(figures.best, 54, line);
}

void PaintRatingAverages(platform::WindowId box, const AveragesBoxState& state) {
    // Returns before the headings are painted too, so the box shows no text at all.
    if (state.source.kind == kLeagueAverages || ListedSquad(state.source) == nullptr) {
        return;
    }
    // Sorted afresh at each paint, because SortIndex is shared and another list may have filled it
    // since the last one.
    const int count = OrderByPointsAverage(state.source);
    AveragesPainter painter(box, state.list.grid, state.list.font);
    painter.left("Player", 1, kHeadingLine);
    painter.right("T", 30, kHeadingLine);
    painter.right("Pts", 39, kHeadingLine);
    painter.right("Avge", 48, kHeadingLine);
    painter.right("Best", 54, kHeadingLine);
    for (int place = 0; place < count; ++place) {
        PaintRatingAveragesRow(painter, state.source, place);
    }
}

void RatingAveragesBoxProc(platform::WindowId box, const platform::Message& message,
                           AveragesBoxState& state) {
    switch (message.number) {
    case platform::kInitDialogMessage:
        LayOutAveragesBox(box, state, kColumns, kFirstRowLine, PointsAveragesTitle(state.source));
        break;
    case platform::kPaintMessage:
        PaintRatingAverages(box, state);
        break;
    default:
        HandleAveragesBoxCommand(box, message, state.source, false);
        break;
    }
}

} // namespace

void RunRatingAveragesBox(std::uint16_t subject, std::uint16_t kind) {
    RunAveragesBox("RatingAveragesBox", {subject, kind}, RatingAveragesBoxProc);
}
