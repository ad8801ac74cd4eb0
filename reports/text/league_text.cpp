// The league table and the league's results grid as 78-column text.
#include "reports/text/league_text.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>

#include "competition/league_fixtures.h"
#include "competition/league_table.h"
#include "competition/state.h"
#include "data/state.h"
#include "reports/formatted.h"
#include "reports/text/line_output.h"

namespace {

// Writes the league table in rank order and a grid of results with home squads down and away
// squads across. RankLeagueTable sets the order in the shared SortIndex, which
// WriteLeagueTableLines then follows, so a caller using the lines alone has to rank first. The
// kind of league decides whether two of the table's columns hold runs per wicket or bonus points.
// The grid follows the league's own squad order and needs no ranking.
bool IsLeagueOfSeries() {
    return IsLeagueOfSeriesKind(CurrentLeague.kind);
}

std::string Number(int value) {
    return Formatted("%d", value);
}

// A rate written with two decimals, or a single blank when no wicket fell.
std::string RateText(std::int32_t runs, std::int32_t wickets) {
    const std::optional<float> rate = RunsPerWicket(runs, wickets);
    return rate ? Formatted("%.2f", double(*rate)) : " ";
}

void WriteTableHeads() {
    ClearLineBuffer();
    PutTextAt("Squad", 0);
    PutTextRightAligned("P", 26);
    // The first W, D, T and L are the home results, the second four the away results.
    PutTextRightAligned("W", 31);
    PutTextRightAligned("D", 35);
    PutTextRightAligned("T", 38);
    PutTextRightAligned("L", 42);
    PutTextRightAligned("W", 47);
    PutTextRightAligned("D", 51);
    PutTextRightAligned("T", 54);
    PutTextRightAligned("L", 58);
    PutTextRightAligned(IsLeagueOfSeries() ? "R/W F" : "Bat", 65);
    PutTextRightAligned(IsLeagueOfSeries() ? "R/W A" : "Bowl", 72);
    PutTextRightAligned("Pts", 78);
    FlushLine(true);
}

void PutResults(const LeagueVenueFigures& figures, int wonColumn) {
    // The steps of 4, 7 and 11 match the heads: from 31 they give 35, 38 and 42, from 47 they give
    // 51, 54 and 58.
    PutTextRightAligned(Number(std::int16_t(figures.won)), wonColumn);
    PutTextRightAligned(Number(std::int16_t(figures.drawn)), wonColumn + 4);
    PutTextRightAligned(Number(std::int16_t(figures.tied)), wonColumn + 7);
    PutTextRightAligned(Number(std::int16_t(figures.lost)), wonColumn + 11);
}

void WriteTableRow(int slot) {
    const LeagueTableRow& row = CurrentLeague.table[slot];
    ClearLineBuffer();
    PutTextAt(LeagueTableSquadName(slot), 0);
    // A squad that has not played shows its name alone, with no zeros and no points.
    if (row.played != 0) {
        PutTextRightAligned(Number(std::int16_t(row.played)), 26);
        PutResults(row.home, 31);
        PutResults(row.away, 47);
        if (IsLeagueOfSeries()) {
            // Home and away are added before dividing, so 300 for 10 and 100 for 5 give 400 / 15 =
            // 26.67, not the 25 midway between the two rates.
            PutTextRightAligned(RateText(row.home.runsScored + row.away.runsScored,
                                         row.home.wicketsLost + row.away.wicketsLost),
                                65);
            PutTextRightAligned(RateText(row.home.runsConceded + row.away.runsConceded,
                                         row.home.wicketsTaken + row.away.wicketsTaken),
                                72);
        } else {
            PutTextRightAligned(
                Number(std::int16_t(row.home.battingBonus) + std::int16_t(row.away.battingBonus)),
                65);
            PutTextRightAligned(
                Number(std::int16_t(row.home.bowlingBonus) + std::int16_t(row.away.bowlingBonus)),
                72);
        }
        PutTextRightAligned(Number(std::int16_t(row.points)), 78);
    }
    FlushLine(true);
}

} // namespace

void WriteLeagueTableText() {
    // Has to come before the rows, which take their order from it.
    RankLeagueTable();
    WriteCentredLine("League Table");
    WriteNewLine();
    WriteLeagueTableLines();
}

void WriteLeagueTableLines() {
    WriteTableHeads();
    for (int i = 0; i < LeagueSquadCount(); ++i) {
        WriteTableRow(SortIndex[std::size_t(i)]);
    }
}

void WriteLeagueResultsText() {
    WriteCentredLine("League Results");
    WriteNewLine();
    // Centres the grid in the 48 columns right of the names: 8 squads give a margin of 4, 10
    // squads give -1.
    WriteLeagueResultsLines((48 - 5 * LeagueSquadCount()) / 2);
}

void WriteLeagueResultsLines(int margin) {
    const int squads = LeagueSquadCount();
    ClearLineBuffer();
    for (int away = 0; away < squads; ++away) {
        // Column centres are five apart, and the cells below use the same sum, so heads and
        // results stay in line.
        PutTextCentred(LeagueResultsShortName(away), 31 + margin + 5 * away);
    }
    FlushLine(true);
    for (int home = 0; home < squads; ++home) {
        // A negative margin moves the grid left, but the names cannot start before column 0. The
        // row has no clearing of its own and depends on the flush before it leaving the buffer
        // blank.
        PutTextAt(LeagueResultsSquadName(home), std::max(margin, 0));
        for (int away = 0; away < squads; ++away) {
            const LeagueResultCell& cell = CurrentLeague.results[home][away];
            // A pairing without a Test stays blank, which sets it apart from one whose Tests
            // brought no win and show "0-0".
            if (std::int16_t(cell.tests) > 0) {
                PutTextCentred(
                    Formatted("%d-%d", std::int16_t(cell.homeWins), std::int16_t(cell.awayWins)),
                    31 + margin + 5 * away);
            }
        }
        FlushLine(true);
    }
}
