// The scorecard of a Test, and of the innings just ended for the match logs, as 78-column text.
#pragma once

#include "data/series_record.h"

// The innings of CurrentTest that CurrentInnings points at, headed at the left, for the match
// logs; the players who did not bat are named in full.
void WriteInningsScorecardText();

// The whole scorecard of CurrentTest, the Test of CurrentSeries whose index Current holds: title,
// every innings played and the Test's status.
void WriteScoreboardText();

// The same for a given Test of a series, walked with cursors of its own.
void WriteScoreboardText(const SeriesStructure& series, const TestStructure& test, int testIndex);
