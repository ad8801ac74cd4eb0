// Constructors of the statistics and results blocks.
#include "data/stats_records.h"

// Sets the statistics and results blocks to their state before any play. Counts become 0, while
// averages and best figures get values no real performance reaches, and InitPlayerStats runs the
// four part initialisers for a whole player.
void ClearResultsBlock(ResultsBlock& block) {
    block.played = 0;
    block.won = 0;
    block.lost = 0;
    block.drawn = 0;
    block.tied = 0;
}

void InitBattingStats(BattingStats& stats) {
    stats.tests = 0;
    stats.innings = 0;
    stats.notOuts = 0;
    stats.runs = 0;
    stats.average = kNoBattingAverage;
    // Below a score of 0, so even a first innings without a run is higher.
    stats.highestScore = -1;
    stats.highestScoreNotOut = 0;
    stats.hundreds = 0;
    stats.fifties = 0;
    stats.ballsFaced = 0;
    stats.fours = 0;
    stats.sixes = 0;
}

void InitBowlingStats(BowlingStats& stats) {
    stats.tests = 0;
    stats.ballsBowled = 0;
    stats.maidens = 0;
    stats.runsConceded = 0;
    stats.wickets = 0;
    // Far above any real average, since a lower bowling average is the better one.
    stats.average = kNoBowlingAverage;
    stats.bestWickets = 0;
    stats.bestRuns = 0;
    stats.fiveWicketInnings = 0;
    stats.tenWicketTests = 0;
    stats.noBalls = 0;
    stats.wides = 0;
}

void InitFieldingStats(FieldingStats& stats) {
    stats.tests = 0;
    stats.catches = 0;
    stats.keeperCatches = 0;
    stats.stumpings = 0;
}

void InitPointsStats(PointsStats& stats) {
    stats.tests = 0;
    stats.points = 0;
    stats.averagePoints = kNoPointsAverage;
    // Points can be negative, so 0 would not do as a starting best.
    stats.bestPoints = -9999;
}

void InitPlayerStats(PlayerStats& stats) {
    InitBattingStats(stats.batting);
    InitBowlingStats(stats.bowling);
    InitFieldingStats(stats.fielding);
    InitPointsStats(stats.points);
}
