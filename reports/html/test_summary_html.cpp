// The summary of a Test as part of an HTML page.
#include "reports/html/summary_html.h"

#include "reports/html/html_escape.h"
#include "reports/html/html_page.h"
#include "reports/text/test_summary_lines.h"

// The heading stands above the preformatted lines of the innings.
void WriteTestSummaryHtml(const SeriesStructure& series, const TestStructure& test, int testIndex) {
    WriteHtmlText(EscapeHtml(TestSummaryHeading(series, testIndex)) + "\n");
    BeginHtmlPre();
    WriteTestSummaryBody(series, test);
    EndHtmlPre();
}
