// Squads with series, career and league figures for the averages lists' tests.
#pragma once

#include <cstdint>

#include "data/stats_records.h"

// The squads: the home and away sides of the current series, a squad with career figures and a
// squad that has none.
inline constexpr std::uint16_t kHomeSquad = 0;
inline constexpr std::uint16_t kAwaySquad = 1;
inline constexpr std::uint16_t kCareerSquad = 2;
inline constexpr std::uint16_t kUnusedSquad = 3;

// One player's batting and fielding figures as a table row gives them.
struct BattingLine {
    int tests, innings, notOuts, runs, highest, highestNotOut, hundreds, fifties, balls;
    int catches = 0, keeperCatches = 0, stumpings = 0;
};

// One player's bowling figures.
struct BowlingLine {
    int tests, balls, maidens, runs, wickets, bestWickets, bestRuns, fives = 0, tens = 0;
};

// The block's averages follow the statistics' rules: runs per dismissal, runs less 100000 while
// never out, runs conceded per wicket, runs conceded plus 100000 while without a wicket.
void SetBatting(PlayerStats& stats, const BattingLine& line);
void SetBowling(PlayerStats& stats, const BowlingLine& line);
void SetPoints(PlayerStats& stats, int tests, int points, int best);

// Builds the tables and the squads, the home and away sides' series figures and the career
// squad's careers; no league.
void SetUpAveragesSquads();

// A league of three squads in which the career squad holds league slot 1, with its league figures
// in the grid (and other figures in the cells beside it).
void SetUpAveragesLeague();
