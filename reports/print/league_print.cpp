// The league table and the league's results grid on the printer.
#include "reports/print/league_print.h"

#include <cstddef>
#include <optional>
#include <string>

#include "competition/league_fixtures.h"
#include "competition/league_table.h"
#include "competition/state.h"
#include "data/state.h"
#include "reports/formatted.h"
#include "reports/print/print_framework.h"
#include "reports/print/printed_report.h"

namespace {

using platform::TextAlignment;

// Prints the league table and the grid of results between squads, both from CurrentLeague. The
// table is ranked before its job starts, because its page walks the squads through SortIndex; the
// grid needs no ranking and keeps the squads in slot order. Heads and figures are drawn by
// separate functions that share the same column offsets, and the kind of league decides whether
// they show run rates or bonus points.
constexpr int kColumns = 88;
constexpr int kLines = 66;
constexpr int kTitleLine = 1;
constexpr int kHeadsLine = 5;

void Title(const char* title) {
    PrintTextAtColumn(kColumns / 2, PrintLineY(kTitleLine), title, PrintTitleFont,
                      TextAlignment::Centre);
}

// The rows: two cells and a half below the heads, then a cell and a half apart.
int RowY(int row) {
    return PrintLineY(kHeadsLine) + PrintCellHeights(5, 2) + row * PrintCellHeights(3, 2);
}

void Right(int column, int y, const std::string& text, const platform::Font& font) {
    PrintTextAtColumn(column, y, text, font, TextAlignment::Right);
}

std::string Number(std::uint16_t value) {
    // The counters are stored unsigned but shown as signed 16-bit numbers, so a stored 65535
    // prints as -1.
    return Formatted("%d", int(std::int16_t(value)));
}

// The heads of one venue's group: its results from the column of its wins, then its rates or
// bonus points.
void PrintVenueHeads(int won, int rates, int bonus, int y) {
    // The four results stand three columns apart, counted from the wins. PrintVenueFigures repeats
    // these offsets, so a change here must be made there as well.
    const platform::Font& font = PrintFooterFont;
    Right(won, y, "W", font);
    Right(won + 3, y, "D", font);
    Right(won + 6, y, "T", font);
    Right(won + 9, y, "L", font);
    // Only one of the two start columns is used. Rates and bonus points have their own because
    // their widths and spacing differ: 49 and 56 against 48 and 54 for the home group.
    if (IsLeagueOfSeriesKind(CurrentLeague.kind)) {
        Right(rates, y, "R/W F", font);
        Right(rates + 7, y, "R/W A", font);
    } else {
        Right(bonus, y, "Bat", font);
        Right(bonus + 6, y, "Bowl", font);
    }
}

// A rate of runs per wicket; nothing where no wicket fell.
void PrintRate(int column, int y, std::int32_t runs, std::int32_t wickets) {
    // The rate is empty when there is no wicket to divide by, and the column then stays blank
    // instead of showing nought.
    if (const std::optional<float> rate = RunsPerWicket(runs, wickets)) {
        Right(column, y, Formatted("%.2f", double(*rate)), PrintBodyFont);
    }
}

void PrintVenueFigures(const LeagueVenueFigures& figures, int won, int rates, int bonus, int y) {
    const platform::Font& font = PrintBodyFont;
    Right(won, y, Number(figures.won), font);
    Right(won + 3, y, Number(figures.drawn), font);
    Right(won + 6, y, Number(figures.tied), font);
    Right(won + 9, y, Number(figures.lost), font);
    if (IsLeagueOfSeriesKind(CurrentLeague.kind)) {
        // Runs scored go with wickets lost and runs conceded with wickets taken, matching the "R/W
        // F" and "R/W A" heads.
        PrintRate(rates, y, figures.runsScored, figures.wicketsLost);
        PrintRate(rates + 7, y, figures.runsConceded, figures.wicketsTaken);
    } else {
        Right(bonus, y, Number(figures.battingBonus), font);
        Right(bonus + 6, y, Number(figures.bowlingBonus), font);
    }
}

void PrintLeagueTablePage() {
    PrintFooter();
    Title("League Table");
    const int heads = PrintLineY(kHeadsLine);
    PrintTextAtColumn(0, heads, "Squad", PrintHeadFont);
    Right(29, heads, "P", PrintFooterFont);
    // The home group ends at column 56 at the latest and the away group starts with its wins at
    // 60. The page passes these same numbers again for the figures of each row.
    PrintVenueHeads(33, 49, 48, heads);
    PrintVenueHeads(60, 76, 75, heads);
    Right(88, heads, "Pts", PrintFooterFont);
    for (int i = 0; i < LeagueSquadCount(); ++i) {
        // The rank i sets the height of the row and the slot picks the squad, so names and figures
        // must be read by slot.
        const int slot = SortIndex[std::size_t(i)];
        const LeagueTableRow& row = CurrentLeague.table[slot];
        const int y = RowY(i);
        PrintTextAtColumn(0, y, LeagueTableSquadName(slot), PrintBodyFont);
        if (row.played == 0) {
            continue;
        }
        Right(29, y, Number(row.played), PrintBodyFont);
        PrintVenueFigures(row.home, 33, 49, 48, y);
        PrintVenueFigures(row.away, 60, 76, 75, y);
        Right(88, y, Number(row.points), PrintBodyFont);
    }
}

void PrintLeagueResultsPage() {
    PrintFooter();
    Title("League Results");
    const int squads = LeagueSquadCount();
    // The grid is centred: its names start this far in, its cells six columns apart.
    const int indent = (60 - 6 * squads) * PrintCellWidth / 2;
    const auto cellX = [indent](int slot) {
        // The names take the first 32 columns. With 8 squads the indent is (60 - 48) / 2 = 6
        // columns, so the first cell is centred at column 38; with 10 the indent is nought and the
        // last cell stands at 86. More than 10 would make the indent negative.
        return PrintLeftMargin + indent + (32 + 6 * slot) * PrintCellWidth;
    };
    const int heads = PrintLineY(kHeadsLine);
    for (int away = 0; away < squads; ++away) {
        const std::string name = LeagueResultsShortName(away);
        // Heads stand only six columns apart, so names of four or more characters take the footer
        // font.
        PrintTextAt(cellX(away), heads, name, name.size() >= 4 ? PrintFooterFont : PrintHeadFont,
                    TextAlignment::Centre);
    }
    for (int home = 0; home < squads; ++home) {
        const int y = RowY(home);
        PrintTextAt(PrintLeftMargin + indent, y, LeagueResultsSquadName(home), PrintBoldFont);
        for (int away = 0; away < squads; ++away) {
            // The first index is the home squad and the second the away squad, so each pair of
            // squads has two cells, one for each venue.
            const LeagueResultCell& cell = CurrentLeague.results[home][away];
            // This tests the Tests played, not the wins, so a pairing that was only drawn shows "0
            // - 0" and not a blank.
            if (std::int16_t(cell.tests) > 0) {
                PrintTextAt(cellX(away), y,
                            Formatted("%d - %d", int(std::int16_t(cell.homeWins)),
                                      int(std::int16_t(cell.awayWins))),
                            PrintBodyFont, TextAlignment::Centre);
            }
        }
    }
}

} // namespace

bool PrintLeagueTable() {
    // The ranking must come first: the page reads the order as it draws and does not work it out
    // itself.
    RankLeagueTable();
    return PrintReport("League Table", kColumns, kLines, 1, [](int) { PrintLeagueTablePage(); });
}

bool PrintLeagueResults() {
    return PrintReport("League Results", kColumns, kLines, 1,
                       [](int) { PrintLeagueResultsPage(); });
}
