// The order of a squad's players in the averages lists, built in SortIndex.
#pragma once

#include "competition/averages_source.h"

// Each puts the listed squad slots into the first entries of SortIndex, best average first, and
// returns how many. Players without an average (never out, no wicket, no Test) carry it as a
// placeholder value, which sorts them after the others. The order is left by as many passes of
// neighbour exchanges as there are players, equal averages exchanged at every comparison, so
// ties come out the same at every ordering.
int OrderByBattingAverage(const AveragesSource& source);
int OrderByBowlingAverage(const AveragesSource& source);
int OrderByPointsAverage(const AveragesSource& source);
