// What the series summary does for one of its Tests: its scoreboards and match points, and its
// scoreboard printed, saved as text or HTML or mailed.
#include "shell/series_test_actions.h"

#include "data/options_record.h"
#include "data/series_record.h"
#include "data/state.h"
#include "engine/match_points_box.h"
#include "reports/html/scoreboard_html.h"
#include "reports/mail/mail_launchers.h"
#include "reports/print/scoreboard_print.h"
#include "reports/saved_report.h"
#include "reports/text/scoreboard_text.h"
#include "shell/play_state_keeper.h"
#include "shell/scoreboard_box.h"

namespace {

// Points the state of play at Test n, under the number a one-off Test carries, with no target.
template <class Action> void InTestFrame(int n, Action action) {
    if (n < 0 || n >= kMaxSeriesTests) {
        return;
    }
    const PlayStateKeeper keeper;
    Current.testIndex = std::uint16_t(ShownTestIndex(CurrentSeries, n));
    Current.target = 0;
    CurrentTest = &CurrentSeries.tests[n];
    action(*CurrentTest);
}

} // namespace

void ViewTestScoreboards(int n) {
    InTestFrame(n, [](TestStructure& test) {
        for (int innings = 0; innings < 4 && test.innings[innings].state != kInningsNotBegun;
             ++innings) {
            Current.inningsIndex = std::uint16_t(innings);
            CurrentInnings = &test.innings[innings];
            RunScoreboardBox();
        }
        RunTestRatingBox();
    });
}

void PrintTestScorecard(int n) {
    InTestFrame(n, [](const TestStructure& test) {
        if ((Options.outputBits & kPrintLongScorecards) != 0) {
            PrintLongScoreboard(CurrentSeries, test, Current.testIndex);
        } else {
            PrintScoreboard(CurrentSeries, test, Current.testIndex);
        }
    });
}

void SaveTestScoreboardText(int n) {
    InTestFrame(
        n, [](TestStructure&) { SaveReportAsText("ScoreBrd.txt", [] { WriteScoreboardText(); }); });
}

void SaveTestScoreboardHtml(int n) {
    InTestFrame(
        n, [](TestStructure&) { SaveReportAsHtml("ScoreBrd.htm", [] { WriteScoreboardHtml(); }); });
}

void MailTestScoreboard(int n) {
    InTestFrame(n, [](TestStructure&) { MailScoreboard(); });
}
