// Squads with series, career and league figures for the averages lists' tests.
#include "tests/competition/averages_fixture.h"

#include "data/state.h"
#include "data/tables.h"
#include "data/text_field.h"

namespace {

// Fills the global tables with three squads whose figures hold the cases an averages list must
// tell apart: equal averages, batsmen never out, bowlers without a wicket and players with no
// figures. SetUpAveragesSquads builds the tables, names the squads, then has SetBatting,
// SetBowling and SetPoints turn rows of plain integers into records with their averages worked
// out. Series figures go into CurrentSeries, careers into PlayerTable. SetUpAveragesLeague adds a
// league over the same squads and is called afterwards, since it refers to them by index.
struct SquadPlayer {
    const char* initials;
    const char* surname;
    const char* displayName;
};

// Player table slots of the squads' players: 10 per squad.
int PlayerOf(int squad, int slot) {
    return squad * 10 + slot;
}

// Slot 3 of squad 2 points at player 23, for example, and the names are split between the two
// records. The tables must exist already, and count may exceed neither the rows in players nor 10,
// or the next squad's players are overwritten.
void NameSquad(int index, const char* name, const SquadPlayer* players, int count) {
    SquadStructure& squad = SquadTable[index];
    SetTextField(squad.name, name);
    squad.playerCount = std::uint16_t(count);
    for (int slot = 0; slot < count; ++slot) {
        squad.players[slot] = std::int16_t(PlayerOf(index, slot));
        SetTextField(squad.displayNames[slot], players[slot].displayName);
        PlayerStructure& player = PlayerTable[PlayerOf(index, slot)];
        SetTextField(player.initials, players[slot].initials);
        SetTextField(player.surname, players[slot].surname);
    }
}

const SquadPlayer kHomePlayers[] = {
    {"A", "Reid", "Reid"},      {"B", "Khan", "Khan"}, {"C", "Lowe", "Lowe"},
    {"D", "Moss", "Moss"},      {"E", "Park", "Park"}, {"F", "Quinn", "F Quinn"},
    {"G", "Ross", "Ross (wk)"}, {"H", "Shaw", "Shaw"},
};

// These display names carry characters that have a meaning of their own in HTML, while the
// surnames stay plain; kCareerPlayers has its & in a surname instead.
const SquadPlayer kAwayPlayers[] = {
    {"J", "Tate", "Tate & Son"},
    {"K", "Underwood", "\"Kit\" <Underwood>"},
    {"L", "Vance", "Vance"},
};

const SquadPlayer kCareerPlayers[] = {
    {"M.N.", "Wade", "Wade"},
    {"", "Xavier", "Xavier"},
    {"P", "Young & Co", "Young"},
    {"Q.R.", "Zeller", "Zeller"},
};

void SetHomeSeries() {
    // The reference spells out both extents, so it stops compiling if the array in the series
    // changes shape. The first index is the squad slot, the second the side, 0 for home.
    PlayerStats(&stats)[30][2] = CurrentSeries.stats;
    SetBatting(stats[0][0], {3, 5, 1, 245, 112, 0, 1, 1, 400, 2});
    SetBatting(stats[1][0], {3, 4, 0, 180, 45, 1, 0, 0, 310, 1});
    SetBowling(stats[1][0], {3, 100, 2, 37, 5, 5, 37, 1});
    // Never out, so the average is 30 - 100000 = -99970; the next player's 12 runs give -99988 and
    // rank below it.
    SetBatting(stats[2][0], {3, 2, 2, 30, 20, 1, 0, 0, 50});
    SetBowling(stats[2][0], {3, 60, 0, 25, 0, 0, 25});
    SetBatting(stats[3][0], {2, 1, 1, 12, 12, 1, 0, 0, 20});
    SetBowling(stats[3][0], {2, 30, 0, 40, 0, 0, 40});
    // Played his Tests without facing a ball.
    SetBatting(stats[4][0], {3, 1, 1, 0, 0, 1, 0, 0, 0});
    SetBowling(stats[4][0], {3, 300, 10, 120, 8, 4, 30});
    // The same average as the second player.
    SetBatting(stats[5][0], {1, 2, 0, 90, 60, 0, 0, 1, 150});
    SetBowling(stats[5][0], {1, 42, 1, 120, 8, 3, 41});
    SetBatting(stats[6][0], {3, 3, 0, 33, 21, 0, 0, 0, 80, 1, 7, 2});
    // Slot 7 did not play.
}

void SetAwaySeries() {
    PlayerStats(&stats)[30][2] = CurrentSeries.stats;
    SetBatting(stats[0][1], {3, 6, 0, 312, 133, 0, 1, 2, 520});
    SetBowling(stats[0][1], {3, 1234, 41, 567, 20, 6, 59, 2, 1});
    SetBatting(stats[1][1], {3, 5, 1, 64, 30, 0, 0, 0, 140});
    // An average of exactly 37.625 is written as the C library rounds it.
    SetBowling(stats[1][1], {3, 600, 12, 301, 8, 3, 44});
    SetBatting(stats[2][1], {3, 4, 4, 7, 4, 1, 0, 0, 35});
    SetBowling(stats[2][1], {3, 6, 0, 9, 0, 0, 9});
}

void SetCareers() {
    SetBatting(PlayerTable[PlayerOf(kCareerSquad, 0)].career,
               {41, 70, 8, 2890, 201, 1, 7, 15, 5600, 33});
    SetBowling(PlayerTable[PlayerOf(kCareerSquad, 0)].career, {41, 780, 20, 401, 9, 3, 22});
    SetPoints(PlayerTable[PlayerOf(kCareerSquad, 0)].career, 41, 4100, 190);
    SetBatting(PlayerTable[PlayerOf(kCareerSquad, 1)].career,
               {12, 15, 5, 110, 32, 1, 0, 0, 380, 30, 41, 6});
    SetPoints(PlayerTable[PlayerOf(kCareerSquad, 1)].career, 12, 840, 95);
    SetBatting(PlayerTable[PlayerOf(kCareerSquad, 2)].career,
               {25, 30, 11, 150, 27, 0, 0, 0, 600, 4});
    SetBowling(PlayerTable[PlayerOf(kCareerSquad, 2)].career,
               {25, 5400, 230, 2450, 98, 7, 61, 5, 1});
    // 2500 / 25 equals slot 0's 4100 / 41, both 100.00, which gives the points list a tie.
    SetPoints(PlayerTable[PlayerOf(kCareerSquad, 2)].career, 25, 2500, 160);
    // Slot 3 has no Test yet.
}

} // namespace

void SetBatting(PlayerStats& stats, const BattingLine& line) {
    BattingStats& batting = stats.batting;
    batting.tests = std::uint16_t(line.tests);
    batting.innings = std::uint16_t(line.innings);
    batting.notOuts = std::uint16_t(line.notOuts);
    batting.runs = line.runs;
    const int outs = line.innings - line.notOuts;
    // With no dismissals there is nothing to divide by. The offset puts such a batsman below those
    // with a real average, while more runs still rank higher.
    batting.average = outs == 0 ? float(line.runs) - 100000.0f : float(line.runs) / float(outs);
    batting.highestScore = std::int16_t(line.highest);
    batting.highestScoreNotOut = std::uint16_t(line.highestNotOut);
    batting.hundreds = std::uint16_t(line.hundreds);
    batting.fifties = std::uint16_t(line.fifties);
    batting.ballsFaced = line.balls;
    stats.fielding.catches = std::uint16_t(line.catches);
    stats.fielding.keeperCatches = std::uint16_t(line.keeperCatches);
    stats.fielding.stumpings = std::uint16_t(line.stumpings);
}

void SetBowling(PlayerStats& stats, const BowlingLine& line) {
    BowlingStats& bowling = stats.bowling;
    bowling.tests = std::uint16_t(line.tests);
    bowling.ballsBowled = line.balls;
    bowling.maidens = std::uint16_t(line.maidens);
    bowling.runsConceded = line.runs;
    bowling.wickets = std::uint16_t(line.wickets);
    // The offset is added because a lower bowling average is better: 25 runs without a wicket give
    // 100025, ahead of 40 runs at 100040 but behind real averages.
    bowling.average =
        line.wickets != 0 ? float(line.runs) / float(line.wickets) : float(line.runs) + 100000.0f;
    bowling.bestWickets = std::uint16_t(line.bestWickets);
    bowling.bestRuns = std::uint16_t(line.bestRuns);
    bowling.fiveWicketInnings = std::uint16_t(line.fives);
    bowling.tenWicketTests = std::uint16_t(line.tens);
}

// tests is the divisor and must not be 0; SetCareers makes no call for slot 3, which has no Test.
void SetPoints(PlayerStats& stats, int tests, int points, int best) {
    stats.points.tests = std::uint16_t(tests);
    stats.points.points = points;
    stats.points.averagePoints = float(points) / float(tests);
    stats.points.bestPoints = std::int16_t(best);
}

void SetUpAveragesSquads() {
    TableCounts = NumberStructure{64, 4, 1, 1, 1, 0, 0};
    AllocateTables();
    ConstructTables();
    NameSquad(kHomeSquad, "Northland", kHomePlayers, 8);
    NameSquad(kAwaySquad, "Fen & <Marsh>", kAwayPlayers, 3);
    NameSquad(kCareerSquad, "Harbour \"Old\" Boys", kCareerPlayers, 4);
    CurrentSeries.squad[0] = std::int16_t(kHomeSquad);
    CurrentSeries.squad[1] = std::int16_t(kAwaySquad);
    SetHomeSeries();
    SetAwaySeries();
    SetCareers();
}

void SetUpAveragesLeague() {
    CurrentLeague.kind = 1;
    CurrentLeague.squadCount = 3;
    CurrentLeague.squad[0] = std::int16_t(kHomeSquad);
    // The career squad is squad 2 but sits in league slot 1, so code that confuses the two numbers
    // reads the wrong cell.
    CurrentLeague.squad[1] = std::int16_t(kCareerSquad);
    CurrentLeague.squad[2] = std::int16_t(kAwaySquad);
    // Slot 1's own cell is on the grid's diagonal; figures of the away side and of the fixture
    // beside it are not its own.
    SeriesStructure& own = LeagueSeriesGrid[1 * 10 + 1];
    SetBatting(own.stats[0][0], {4, 7, 1, 300, 88, 0, 0, 3, 610, 2});
    SetBowling(own.stats[0][0], {4, 120, 3, 70, 2, 2, 30});
    SetBatting(own.stats[2][0], {4, 5, 0, 200, 77, 0, 0, 2, 390});
    // 999 / 9 is 111.00, above the squad's own 50.00 and 40.00, so a list that wrongly read these
    // figures would show it in the order.
    SetBatting(own.stats[1][1], {9, 9, 0, 999, 99, 0, 0, 9, 999});
    SetBatting(LeagueSeriesGrid[1 * 10 + 0].stats[1][0], {9, 9, 0, 999, 99, 0, 0, 9, 999});
}
