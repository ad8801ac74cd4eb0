// The lines of a Test's summary and the line that says how a series stands, shared by the text
// and HTML summaries.
#pragma once

#include <string>
#include <string_view>

#include "data/series_record.h"

// A Test has begun once its status no longer says it has not been played.
bool IsBegunTest(const TestStructure& test);

// "<ordinal> Test played at <ground>."; a one-off Test is named by its own number.
std::string TestSummaryHeading(const SeriesStructure& series, int testIndex);

// " <squad> 1st Innings <total> ...": the innings with how it ended.
std::string InningsSummaryLine(const SeriesStructure& series, const TestStructure& test,
                               int inningsIndex);
// Its two parts: "<squad> 1st Innings", with " Following On" for a side that follows on, and
// "<total> all out", "<total> for <wickets> dec." or "<total> for <wickets>".
std::string InningsSummaryName(const SeriesStructure& series, const TestStructure& test,
                               int inningsIndex);
std::string InningsSummaryTotal(const InningsStructure& innings);

// The XI positions of an innings' two leading batsmen and two leading bowlers, each -1 where the
// man in that place did not do enough to be named.
struct InningsLeaders {
    int batsmen[2];
    int bowlers[2];
};
InningsLeaders LeadersOf(const InningsStructure& innings);

// Two blanks, then the innings' two leading batsmen and two leading bowlers who did enough to be
// named, separated by ", ".
std::string PerformersLine(const SeriesStructure& series, const TestStructure& test,
                           int inningsIndex);

// The lines under the heading, each at the start of a cleared line: every innings played with
// its performers, the Man of the Match and the status.
void WriteTestSummaryBody(const SeriesStructure& series, const TestStructure& test);

// Writes a text at the start of a cleared line.
void WriteLineAtStart(std::string_view text);

// How the series stands, or how it ended once its last Test has.
std::string SeriesStandingLine(const SeriesStructure& series);

// "<home> vs <away> - Series Summary"
std::string SeriesSummaryTitle(const SeriesStructure& series);
