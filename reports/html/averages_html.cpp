// The batting and bowling averages of a squad or of a series' sides in an HTML page.
#include "reports/html/averages_html.h"

#include <string>

#include "data/state.h"
#include "reports/html/html_escape.h"
#include "reports/html/html_page.h"
#include "reports/text/averages_text.h"
#include "reports/text/line_output.h"

// Puts averages tables into the HTML output, each as a heading over a preformatted block that
// holds the rows of the plain-text report. The squad and series functions only build the sources
// and set the order of the tables. The two table writers do the output, and both look up the
// listed squad before writing, so that a source without one leaves no heading over an empty block.
void WriteSquadAveragesHtml(std::uint16_t subject, std::uint16_t kind) {
    const AveragesSource source{subject, kind};
    ClearLineBuffer();
    WriteBattingAveragesHtml(source);
    WriteBowlingAveragesHtml(source);
}

void WriteSeriesAveragesHtml() {
    WriteSeriesAveragesHtml(CurrentSeries);
}

void WriteSeriesAveragesHtml(const SeriesStructure& series) {
    WriteBattingAveragesHtml({0, kSeriesAverages, &series});
    WriteBattingAveragesHtml({1, kSeriesAverages, &series});
    WriteBowlingAveragesHtml({0, kSeriesAverages, &series});
    WriteBowlingAveragesHtml({1, kSeriesAverages, &series});
}

void WriteBattingAveragesHtml(const AveragesSource& source) {
    if (ListedSquad(source) == nullptr) {
        return;
    }
    const std::string title = BattingAveragesTitle(source);
    // The title is escaped here because this heading is put together as markup around its anchor.
    // Subject 0 gets "averages1" and subject 1 "averages2".
    if (source.kind == kSeriesAverages) {
        // The series page links to each side's batting averages.
        WriteHtmlText("<h3><a name=\"averages" + std::to_string(source.subject + 1) + "\"></a>" +
                      EscapeHtml(title) + "</h3>\n");
    } else {
        WriteHtmlH3(title);
    }
    BeginHtmlPre();
    WriteBattingAveragesLines(source);
    EndHtmlPre();
}

void WriteBowlingAveragesHtml(const AveragesSource& source) {
    if (ListedSquad(source) == nullptr) {
        return;
    }
    WriteHtmlH3(BowlingAveragesTitle(source));
    BeginHtmlPre();
    WriteBowlingAveragesLines(source);
    EndHtmlPre();
}
