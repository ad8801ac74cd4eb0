// The summary of the whole series as parts of an HTML page, plain or with every Test's scorecard.
#include "reports/html/summary_html.h"

#include <string>

#include "data/state.h"
#include "data/test_ordinal.h"
#include "data/text_field.h"
#include "reports/formatted.h"
#include "reports/html/averages_html.h"
#include "reports/html/html_escape.h"
#include "reports/html/html_page.h"
#include "reports/html/scoreboard_html.h"
#include "reports/text/test_summary_lines.h"

namespace {

// The series' Tests that are written, in index order.
int SeriesTestCount(const SeriesStructure& series) {
    return series.testCount < kMaxSeriesTests ? series.testCount : kMaxSeriesTests;
}

// The list of the series' Tests, each begun one linked to its scorecard, and the link to the
// averages; true when a Test has begun.
bool WriteTestLinks(const SeriesStructure& series) {
    bool begun = false;
    for (int index = 0; index < SeriesTestCount(series); ++index) {
        const TestStructure& test = series.tests[index];
        const std::string ordinal = FormatTestOrdinal(index);
        const std::string status = EscapeHtml(TextOfField(test.status));
        if (IsBegunTest(test)) {
            WriteHtmlText(Formatted("<h4><a href=\"#test%d\">", index + 1) + ordinal +
                          " Test</a> - " + status + "</h4>\n");
            begun = true;
        } else {
            WriteHtmlText("<h4>" + ordinal + " Test - " + status + "</h4>\n");
        }
    }
    if (begun) {
        WriteHtmlText("<h4><a href=\"#averages1\">Series Averages</a></h4>\n");
    }
    return begun;
}

} // namespace

void WriteSeriesSummaryHtml() {
    WriteSeriesSummaryHtml(CurrentSeries);
}

void WriteSeriesSummaryHtml(const SeriesStructure& series) {
    WriteHtmlH3(SeriesSummaryTitle(series));
    for (int test = 0; test < SeriesTestCount(series); ++test) {
        if (IsBegunTest(series.tests[test])) {
            WriteTestSummaryHtml(series, series.tests[test], test);
        }
    }
    WriteHtmlH3(SeriesStandingLine(series));
    WriteSeriesAveragesHtml(series);
}

void WriteExtendedSeriesSummaryHtml() {
    WriteExtendedSeriesSummaryHtml(CurrentSeries);
}

void WriteExtendedSeriesSummaryHtml(const SeriesStructure& series) {
    WriteHtmlH3(SeriesSummaryTitle(series));
    const bool linked = series.testCount >= 2 && WriteTestLinks(series);
    for (int test = 0; test < SeriesTestCount(series); ++test) {
        if (IsBegunTest(series.tests[test])) {
            WriteScoreboardHtml(series, series.tests[test], test);
        }
    }
    WriteHtmlH3(SeriesStandingLine(series));
    if (linked) {
        WriteSeriesAveragesHtml(series);
    }
}
