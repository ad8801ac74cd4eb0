// The series summary on the printer: every Test begun, in a block of its own, and how the series
// stands, on one page.
#pragma once

#include "data/series_record.h"

// True when the page reached the printer; every failure is shown.
bool PrintSeriesSummary(const SeriesStructure& series);

// Draws the block of Test testIndex (0-5) of the series on the page being printed, its heading's
// top at y: each innings played with its leading batsmen and bowlers, the Man of the Match and
// the Test's status.
void PrintTestSummary(const SeriesStructure& series, const TestStructure& test, int testIndex,
                      int y);
