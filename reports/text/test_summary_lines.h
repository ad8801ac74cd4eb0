// The lines of a Test's summary and the line that says how a series stands, shared by the text
// and HTML summaries.
#pragma once

#include <string>

#include "data/series_record.h"

// A Test has begun once its status no longer says it has not been played.
bool IsBegunTest(const TestStructure& test);

// "<ordinal> Test played at <ground>."
std::string TestSummaryHeading(const SeriesStructure& series, int testIndex);

// " <squad> 1st Innings <total> ...": the innings with how it ended.
std::string InningsSummaryLine(const SeriesStructure& series, const TestStructure& test,
                               int inningsIndex);

// Two blanks, then the innings' two leading batsmen and two leading bowlers who did enough to be
// named, separated by ", ".
std::string PerformersLine(const SeriesStructure& series, const TestStructure& test,
                           int inningsIndex);

// How the series stands, or how it ended once its last Test has.
std::string SeriesStandingLine(const SeriesStructure& series);

// "<home> vs <away> - Series Summary"
std::string SeriesSummaryTitle(const SeriesStructure& series);
