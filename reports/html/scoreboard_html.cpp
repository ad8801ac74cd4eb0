// The scorecard of a Test as part of an HTML page.
#include "reports/html/scoreboard_html.h"

#include "data/state.h"
#include "data/test_ordinal.h"
#include "data/text_field.h"
#include "reports/formatted.h"
#include "reports/html/html_escape.h"
#include "reports/html/html_page.h"
#include "reports/scorecard_names.h"
#include "reports/text/innings_scorecard.h"

// Writes one Test's scorecard: the squads, an anchored Test heading, a batting and a bowling block
// for each innings played, and the Test's status last. This form takes the Test from the global
// state and writes nothing when CurrentTest is null; the other does the work from its arguments.
void WriteScoreboardHtml() {
    if (CurrentTest != nullptr) {
        WriteScoreboardHtml(CurrentSeries, *CurrentTest, Current.testIndex);
    }
}

// The innings come from test while testIndex supplies the ordinal, ground and anchor, so both must
// denote the same Test. Index 0 gives the anchor "test1".
void WriteScoreboardHtml(const SeriesStructure& series, const TestStructure& test, int testIndex) {
    WriteHtmlH3(SideSquadName(series, 0) + " vs " + SideSquadName(series, 1));
    WriteHtmlText("\n");
    // The anchor is the target of the series page's link to this Test.
    WriteHtmlText(Formatted("<h3><a name=\"test%d\"></a>", testIndex + 1) +
                  EscapeHtml(std::string(FormatTestOrdinal(ShownTestIndex(series, testIndex))) +
                             " Test - Played at " + TestGroundName(series, testIndex)) +
                  "</h3>\n");
    const BatsmanNaming naming = ScoreboardNaming();
    for (int index = 0; index < 4; ++index) {
        const InningsStructure& innings = test.innings[index];
        // An unplayed slot is skipped without ending the loop, so a played one after it is still
        // written.
        if (!IsPlayedInnings(innings)) {
            continue;
        }
        WriteHtmlText("\n");
        WriteHtmlH4(InningsHeading(series, test, index));
        WriteHtmlText("\n");
        BeginHtmlPre();
        WriteInningsBattingBlock(series, test, innings, naming);
        EndHtmlPre();
        BeginHtmlPre();
        WriteInningsBowlingBlock(series, test, innings);
        EndHtmlPre();
    }
    WriteHtmlH3(TextOfField(test.status));
}
