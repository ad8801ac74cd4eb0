// The summary of a Test as 78-column text.
#include "reports/text/summary_text.h"

#include "data/state.h"
#include "reports/text/test_summary_lines.h"

// Writes a Test's heading and then its body. The short form supplies CurrentSeries and CurrentTest
// and writes nothing when CurrentTest is null.
void WriteTestSummaryText(int testIndex) {
    if (CurrentTest != nullptr) {
        WriteTestSummaryText(CurrentSeries, *CurrentTest, testIndex);
    }
}

void WriteTestSummaryText(const SeriesStructure& series, const TestStructure& test, int testIndex) {
    WriteLineAtStart(TestSummaryHeading(series, testIndex));
    WriteTestSummaryBody(series, test);
}
