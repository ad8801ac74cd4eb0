// The league table box: the squads in table order with their results, run rates or bonus
// points and points, home and away apart.
#include <algorithm>
#include <string>

#include "competition/averages_grid.h"
#include "competition/league_box_views.h"
#include "competition/league_boxes.h"
#include "competition/league_fixtures.h"
#include "competition/league_table.h"
#include "competition/state.h"
#include "data/state.h"
#include "engine/text_format.h"
#include "platform/controls.h"
#include "platform/dialog_placement.h"
#include "platform/dialog_template.h"
#include "platform/dialogs.h"
#include "platform/windows.h"
#include "reports/html/league_html.h"
#include "reports/mail/mail_launchers.h"
#include "reports/print/league_print.h"
#include "reports/text/league_text.h"

namespace {

// Shows the league table as a grid of text cells in a dialog. RunLeagueTableBox ranks the squads
// first, so SortIndex already holds the order when the box paints. The init message sizes the box,
// places the buttons and stores Grid, which each paint then uses. Home and away figures go through
// the same painting helpers at different columns. Commands that do not close the box go on to the
// report buttons.
constexpr int kGridCells = 88;
// The least width, in dialog units; a wide font makes the box wider.
constexpr int kBoxWidth = 312;
constexpr int kHeadLine = 1;
constexpr int kFirstSquadLine = 3;
// Wide enough for "HTML" in the dialogs' font, and Mail for its word.
constexpr int kOutputButtonWidth = 30;
constexpr int kMailButtonWidth = 22;

// Set while the box is laid out and read at each paint, so the layout has to come first.
TextGrid Grid;

// Chooses between the two kinds of columns: runs per wicket for a league of series, bonus points
// for the others. Heads and figures both ask it, so they stay in step.
bool IsLeagueOfSeries() {
    return IsLeagueOfSeriesKind(CurrentLeague.kind);
}

// The box is as tall as its lines with the buttons below them, and wide enough for each cell of
// the grid to hold a character of the list's font with a cell to spare at either side.
void LayOutLeagueTableBox(platform::WindowId box) {
    const platform::TextMetrics font = ListFontMetrics(box);
    const int lineHeight = font.height + font.externalLeading;
    const int width = std::max(platform::DialogUnitsToPixelsX(kBoxWidth),
                               (kGridCells + 2) * font.averageCharWidth);
    const int height = (LeagueSquadCount() + 3) * lineHeight + platform::DialogUnitsToPixelsY(32);
    SizeBoxFace(box, width, height);
    // Turns the pixel size back into dialog units, a quarter of a character across and an eighth
    // down, because the box may have grown beyond kBoxWidth and the buttons are placed from its
    // right and bottom edges.
    const int right = width * 4 / platform::kDialogCharWidth;
    const int bottom = height * 8 / platform::kDialogCharHeight;
    PlaceControlInDialogUnits(box, kReportOkButton, (right - 32) / 2, bottom - 24, 32, 16);
    PlaceControlInDialogUnits(box, kReportPrintButton, 8, bottom - 23, kOutputButtonWidth, 14);
    PlaceControlInDialogUnits(box, kReportFileButton, 10 + kOutputButtonWidth, bottom - 23,
                              kOutputButtonWidth, 14);
    // Mail ends exactly where HTML begins: with right at 312 it covers 252 to 274 and HTML 274 to
    // 304.
    PlaceControlInDialogUnits(box, kReportMailButton,
                              right - 8 - kOutputButtonWidth - kMailButtonWidth, bottom - 23,
                              kMailButtonWidth, 14);
    PlaceControlInDialogUnits(box, kReportHtmlButton, right - 8 - kOutputButtonWidth, bottom - 23,
                              kOutputButtonWidth, 14);
    // Both the grid and the centring come after SizeBoxFace, once the box has its final size.
    Grid = LayOutAveragesGrid(box, kGridCells);
    CentreDialog(box);
    platform::FocusControl(box, kReportOkButton);
}

// Blank when no wicket fell, so that a missing rate is not taken for 0.00; 305 runs for 10 wickets
// give 30.50.
std::string RateText(std::int32_t runs, std::int32_t wickets) {
    const std::optional<float> rate = RunsPerWicket(runs, wickets);
    return rate ? Format("%.2f", double(*rate)) : std::string();
}

// The stored word is shown as a signed number, so 65535 appears as -1.
std::string Number(std::uint16_t value) {
    return Format("%d", int(std::int16_t(value)));
}

// The heads or figures of one venue's group, from the column of its wins.
void PaintVenueHeads(AveragesPainter& painter, int won, int rates) {
    painter.right("W", won, kHeadLine);
    painter.right("D", won + 3, kHeadLine);
    painter.right("T", won + 6, kHeadLine);
    painter.right("L", won + 9, kHeadLine);
    if (IsLeagueOfSeries()) {
        painter.right("R/W F", rates, kHeadLine);
        painter.right("R/W A", rates + 7, kHeadLine);
    } else {
        // Bonus points end one and two cells to the left of where the run rates would: for the
        // home group at 48 and 54 instead of 49 and 56. PaintVenueFigures must use the same
        // offsets.
        painter.right("Bat", rates - 1, kHeadLine);
        painter.right("Bowl", rates + 5, kHeadLine);
    }
}

void PaintVenueFigures(AveragesPainter& painter, const LeagueVenueFigures& figures, int won,
                       int rates, int line) {
    painter.right(Number(figures.won), won, line);
    painter.right(Number(figures.drawn), won + 3, line);
    painter.right(Number(figures.tied), won + 6, line);
    painter.right(Number(figures.lost), won + 9, line);
    if (IsLeagueOfSeries()) {
        // Runs scored go with the squad's own wickets lost, runs conceded with the wickets it
        // took.
        painter.right(RateText(figures.runsScored, figures.wicketsLost), rates, line);
        painter.right(RateText(figures.runsConceded, figures.wicketsTaken), rates + 7, line);
    } else {
        painter.right(Number(figures.battingBonus), rates - 1, line);
        painter.right(Number(figures.bowlingBonus), rates + 5, line);
    }
}

void PaintLeagueTable(platform::WindowId box) {
    AveragesPainter painter(box, Grid);
    painter.left("Squad", 0, kHeadLine);
    painter.right("P", 29, kHeadLine);
    // With wins at 33 the results end at 33, 36, 39 and 42 and the rates at 49 and 56. The away
    // group is the same shifted by 27 cells, its last rate ending at 83, before the points at 88.
    PaintVenueHeads(painter, 33, 49);
    PaintVenueHeads(painter, 60, 76);
    painter.right("Pts", 88, kHeadLine);
    for (int i = 0; i < LeagueSquadCount(); ++i) {
        // SortIndex is shared with the player lists, where it holds player numbers, so nothing
        // else may refill it while this box can still paint.
        const int slot = SortIndex[std::size_t(i)];
        const LeagueTableRow& row = CurrentLeague.table[slot];
        const int line = kFirstSquadLine + i;
        painter.left(LeagueTableSquadName(slot), 0, line);
        // A squad that has not played yet keeps its line but shows only its name, not even its
        // points.
        if (row.played == 0) {
            continue;
        }
        painter.right(Number(row.played), 29, line);
        PaintVenueFigures(painter, row.home, 33, 49, line);
        PaintVenueFigures(painter, row.away, 60, 76, line);
        painter.right(Number(row.points), 88, line);
    }
}

void LeagueTableBoxProc(platform::WindowId box, const platform::Message& message) {
    switch (message.number) {
    case platform::kInitDialogMessage:
        LayOutLeagueTableBox(box);
        return;
    case platform::kPaintMessage:
        PaintLeagueTable(box);
        return;
    default:
        break;
    }
    if (platform::EndShowingBox(box, message, kReportOkButton) ||
        message.number != platform::kCommandMessage) {
        return;
    }
    // The low word of a command's wParam is the control's number; the high word carries the
    // notification code and must be masked off.
    const int id = int(message.wParam & 0xFFFF);
    RunLeagueReportButton(box, id,
                          {"LTable.txt", "LTable.htm", WriteLeagueTableText, WriteLeagueTableHtml,
                           [] { PrintLeagueTable(); }, [] { MailLeagueTable(); }});
}

} // namespace

// The ranking has to come before the dialog, since painting only reads the order and never works
// it out.
void RunLeagueTableBox() {
    RankLeagueTable();
    platform::RunDialog("LeagueTableBox", LeagueTableBoxProc);
}
