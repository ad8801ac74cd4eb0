// A small league for the table, results and fixtures tests.
#include "tests/competition/league_fixture.h"

#include <gtest/gtest.h>

#include "competition/league_fixtures.h"
#include "competition/state.h"
#include "data/state.h"
#include "data/tables.h"
#include "data/text_field.h"

namespace {

// Fills the global league and squad tables by hand, so that tests can compare them with known
// figures without playing a match. The tables are sized first, then the league is initialised, the
// squads are named and put in slots, the fixtures are drawn up, and last the table rows and result
// cells are written. Naming comes before the draw because the draw orders each round by home
// squads' names. Points and played counts are taken as given and are not worked out from the wins
// and draws.
struct VenueFigures {
    int won, drawn, tied, lost;
    int runsScored, runsConceded, wicketsTaken, wicketsLost;
    int battingBonus, bowlingBonus;
};

void Fill(LeagueVenueFigures& venue, const VenueFigures& figures) {
    venue.won = std::uint16_t(figures.won);
    venue.drawn = std::uint16_t(figures.drawn);
    venue.tied = std::uint16_t(figures.tied);
    venue.lost = std::uint16_t(figures.lost);
    venue.runsScored = figures.runsScored;
    venue.runsConceded = figures.runsConceded;
    venue.wicketsTaken = figures.wicketsTaken;
    venue.wicketsLost = figures.wicketsLost;
    venue.battingBonus = std::uint16_t(figures.battingBonus);
    venue.bowlingBonus = std::uint16_t(figures.bowlingBonus);
}

void SetRow(int slot, int played, const VenueFigures& home, const VenueFigures& away, int points) {
    LeagueTableRow& row = CurrentLeague.table[slot];
    row.played = std::uint16_t(played);
    Fill(row.home, home);
    Fill(row.away, away);
    row.points = std::uint16_t(points);
}

// The grid has ten places for each home slot, so 2 at home to 3 is series 23. The first Test's
// status is set to drawn whatever the win counts say, so a caller wanting another text must set it
// afterwards.
void SetCell(int home, int away, int tests, int homeWins, int awayWins) {
    LeagueResultCell& cell = CurrentLeague.results[home][away];
    cell.tests = std::uint16_t(tests);
    cell.homeWins = std::uint16_t(homeWins);
    cell.awayWins = std::uint16_t(awayWins);
    cell.seriesIndex = std::uint16_t(home * 10 + away);
    SetTextField(LeagueSeriesGrid[home * 10 + away].tests[0].status, "Test Match Drawn.");
}

} // namespace

void BuildLeagueFixture(bool playByMail) {
    // A failed assertion returns from this function only; the calling test goes on with tables
    // that were not set up.
    ASSERT_EQ(ReallocateAndInitTables(NumberStructure{20, 4, 2, 10, 1, 0, 0}), 1);
    const char* names[] = {"Ashgrove & Co", "Brackwater", "Cinderfell", "Dunmore"};
    const char* shortNames[] = {"ASH", "BRK", "CIN", "DUN"};
    InitLeagueStructure(CurrentLeague);
    for (int slot = 0; slot < 4; ++slot) {
        SetTextField(SquadTable[slot].name, names[slot]);
        SetTextField(SquadTable[slot].shortName, shortNames[slot]);
        CurrentLeague.squad[slot] = std::int16_t(slot);
        CurrentLeague.controller[slot] = 1;
    }
    CurrentLeague.kind = playByMail ? kPlayByMailLeague : 2;
    CurrentLeague.squadCount = 4;
    BuildLeagueFixtures(4);
    // Rounds and pairings count from 0, so 2 and 1 mean round 3, second fixture: Cinderfell at
    // home to Brackwater.
    CurrentLeague.round = 2;
    CurrentLeague.pairing = 1;
    LeagueComplete = 0;
    // Ashgrove & Co: 250 for 4 at home, 100 for 3 away; Brackwater has lost no wicket away;
    // Cinderfell is level on points with Brackwater with fewer Tests played; Dunmore has not
    // played.
    SetRow(0, 4, {1, 1, 0, 0, 250, 180, 9, 4, 3, 4}, {1, 0, 0, 1, 100, 320, 8, 3, 1, 2}, 9);
    SetRow(1, 4, {0, 1, 1, 0, 300, 290, 7, 8, 4, 1}, {1, 0, 0, 1, 140, 90, 6, 0, 0, 5}, 7);
    SetRow(2, 3, {1, 0, 0, 1, 410, 380, 12, 10, 5, 0}, {1, 0, 0, 0, 205, 260, 5, 9, 1, 3}, 7);
    SetRow(3, 0, {}, {}, 0);
    SetCell(0, 1, 2, 1, 0);
    SetCell(1, 0, 2, 1, 1);
    SetCell(0, 2, 1, 1, 0);
    SetCell(2, 3, 1, 0, 0);
    if (playByMail) {
        SetCell(1, 0, 1, 0, 0);
        // This must follow the SetCell call, which writes the drawn text to the same place: 1 * 10
        // + 0 = 10.
        SetTextField(LeagueSeriesGrid[10].tests[0].status, "Test was Tied.");
        SetCell(0, 1, 1, 0, 1);
    }
}
