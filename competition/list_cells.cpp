// The cells of the blocks of figures the record lists show.
#include "competition/list_cells.h"

#include "competition/averages_figures.h"

// Turns blocks of batting, bowling and points figures into the texts of a list entry. Each
// function has a formatter fill a set of texts and copies them to the cells of the same meaning.
// Only those cells are written, so the caller clears the rest. Tests, Average and some others are
// shared between the blocks, so a second call on the same cells replaces them.
void SetBattingCells(ListCells& cells, const BattingStats& batting) {
    BattingFigureTexts figures;
    // The formatter takes fielding figures as well; an empty block will do, as no fielding text is
    // copied.
    FormatBattingFigures(batting, FieldingStats{}, figures);
    CellText(cells, ListCell::Tests) = figures.tests;
    CellText(cells, ListCell::Innings) = figures.innings;
    CellText(cells, ListCell::NotOuts) = figures.notOuts;
    CellText(cells, ListCell::Runs) = figures.runs;
    CellText(cells, ListCell::Average) = figures.average;
    CellText(cells, ListCell::Highest) = figures.highestScore;
    CellText(cells, ListCell::HighestNotOutMark) = figures.highestScoreNotOut ? "*" : "";
    CellText(cells, ListCell::Hundreds) = figures.hundreds;
    CellText(cells, ListCell::Fifties) = figures.fifties;
}

void SetBowlingCells(ListCells& cells, const BowlingStats& bowling) {
    BowlingFigureTexts figures;
    FormatBowlingFigures(bowling, figures);
    CellText(cells, ListCell::Tests) = figures.tests;
    CellText(cells, ListCell::Overs) = figures.overs;
    CellText(cells, ListCell::Maidens) = figures.maidens;
    CellText(cells, ListCell::Runs) = figures.runs;
    CellText(cells, ListCell::Wickets) = figures.wickets;
    CellText(cells, ListCell::Average) = figures.average;
    // Wickets and runs of the best bowling stay in separate cells, so that a layout can place each
    // by its own column.
    CellText(cells, ListCell::BestWickets) = figures.bestWickets;
    CellText(cells, ListCell::BestRuns) = figures.bestRuns;
    CellText(cells, ListCell::FiveWicketInnings) = figures.fiveWicketInnings;
    CellText(cells, ListCell::TenWicketTests) = figures.tenWicketTests;
}

void SetPointsCells(ListCells& cells, const PointsStats& points) {
    PointsFigureTexts figures;
    FormatPointsFigures(points, figures);
    CellText(cells, ListCell::Tests) = figures.tests;
    CellText(cells, ListCell::Points) = figures.points;
    CellText(cells, ListCell::Average) = figures.average;
    CellText(cells, ListCell::Best) = figures.best;
}
