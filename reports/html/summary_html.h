// The summary of a Test and of the whole series as parts of an HTML page.
#pragma once

#include "data/series_record.h"

// The summary of Test testIndex (0-5) of the series into the open page.
void WriteTestSummaryHtml(const SeriesStructure& series, const TestStructure& test, int testIndex);

// The summary of CurrentSeries: every Test begun, how the series stands and the series averages.
void WriteSeriesSummaryHtml();
// The same for a given series.
void WriteSeriesSummaryHtml(const SeriesStructure& series);

// The series page with a link to every begun Test, each Test's full scorecard and the averages.
void WriteExtendedSeriesSummaryHtml();
void WriteExtendedSeriesSummaryHtml(const SeriesStructure& series);
