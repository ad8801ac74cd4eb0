// The scorecard of a Test as part of an HTML page.
#pragma once

#include "data/series_record.h"

// The whole scorecard of CurrentTest, the Test of CurrentSeries whose index Current holds, into
// the open page, with the anchor the series page links to.
void WriteScoreboardHtml();

// The same for a given Test of a series, walked with cursors of its own.
void WriteScoreboardHtml(const SeriesStructure& series, const TestStructure& test, int testIndex);
