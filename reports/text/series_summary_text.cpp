// The summary of the whole series as 78-column text.
#include "reports/text/summary_text.h"

#include "data/state.h"
#include "reports/text/averages_text.h"
#include "reports/text/line_output.h"
#include "reports/text/test_summary_lines.h"

// Writes the report for CurrentSeries from top to bottom: title, one summary per begun Test with a
// blank line after it, the standing line, then the averages. The loop stops at kMaxSeriesTests
// even if testCount is larger.
void WriteSeriesSummaryText() {
    const SeriesStructure& series = CurrentSeries;
    WriteCentredLine(SeriesSummaryTitle(series));
    WriteNewLine();
    for (int test = 0; test < series.testCount && test < kMaxSeriesTests; ++test) {
        if (IsBegunTest(series.tests[test])) {
            WriteTestSummaryText(series, series.tests[test], test);
            WriteNewLine();
        }
    }
    WriteCentredLine(SeriesStandingLine(series));
    WriteNewLines(2);
    WriteSeriesAveragesText(series);
}
