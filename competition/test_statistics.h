// Adding a finished Test's figures to the series, league and career statistics of its players.
#pragma once

#include "data/stats_records.h"

void ClearMatchWicketTally();

// Add the figures of CurrentInnings of the batsman at the current-batsman position, or of the
// fielder or bowler at the current-bowler position, to a block.
void AddBattingFigures(BattingStats& stats);
void AddFieldingFigures(FieldingStats& stats, bool keeper);
void AddBowlingFigures(BowlingStats& stats);

// Counts a ten-wicket match for every player who took ten or more wickets in the Test.
void CountTenWicketMatches();

// The whole walk after a Test: the tally cleared, every played innings added to the series, the
// league (while one exists) and the careers, then the ten-wicket matches.
void AddTestToStatistics();
