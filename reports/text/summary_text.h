// The summary of a Test and of the whole series as 78-column text.
#pragma once

#include "data/series_record.h"

// The summary of CurrentTest, Test testIndex (0-5) of CurrentSeries: where it was played, each
// innings with its leading batsmen and bowlers, the Man of the Match and the status.
void WriteTestSummaryText(int testIndex);

// The same for a given Test of a series.
void WriteTestSummaryText(const SeriesStructure& series, const TestStructure& test, int testIndex);

// The summary of CurrentSeries: every Test begun, how the series stands and both sides' series
// averages.
void WriteSeriesSummaryText();
