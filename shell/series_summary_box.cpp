// The series summary: each Test's title and result with its scoreboards, printout, files and
// replay, and how the series stands.
#include "shell/series_summary_box.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "competition/batting_averages_box.h"
#include "competition/bowling_averages_box.h"
#include "competition/rating_averages_box.h"
#include "competition/state.h"
#include "data/series_copies.h"
#include "data/series_record.h"
#include "data/state.h"
#include "data/test_ordinal.h"
#include "data/text_field.h"
#include "platform/controls.h"
#include "platform/dialog_placement.h"
#include "platform/dialogs.h"
#include "platform/windows.h"
#include "reports/html/summary_html.h"
#include "reports/mail/mail_launchers.h"
#include "reports/print/averages_print.h"
#include "reports/print/summary_print.h"
#include "reports/saved_report.h"
#include "reports/text/summary_text.h"
#include "shell/play_state_keeper.h"
#include "shell/series_test_actions.h"

namespace {

// Runs the series summary as a dialog driven by its messages: the opening message fills the box,
// commands run an action, and OK, a replay or closing ends it. One SummaryState lives for the
// whole dialog and holds the squads the series named on opening. Filling the box notes those
// squads before the series teams are installed, and closing writes them back, except for a replay
// on the series' own copies. Row buttons carry their Test number in the last digit of their id,
// and the dialog result tells the caller whether a replay was asked for.
constexpr int kOkButton = 150;
constexpr int kFileButton = 153;
constexpr int kMailButton = 154;
constexpr int kHtmlButton = 155;
constexpr int kPrintButton = 806;
constexpr int kSeriesLine = 800;
constexpr int kBattingAverages = 802;
constexpr int kBowlingAverages = 803;
constexpr int kPointsAverages = 804;
constexpr std::uint16_t kSeriesAverages = 1;
// Added to the Test number in the dialog result, not a control id: a replay of Test 2 ends the box
// with 102, clear of 0 for closing and 1 for OK.
constexpr int kReplayResultBase = 100;

// The controls of Test n are these ids plus n.
constexpr int kTestTitle = 100;
// Each base is a multiple of 10 so that RunTestButton can split an id into base and Test number; a
// new base has to keep to that.
constexpr int kTestStatus = 200;
constexpr int kViewButton = 300;
constexpr int kShortViewButton = 310;
constexpr int kPrintTestButton = 400;
constexpr int kTextButton = 500;
constexpr int kMailTestButton = 600;
constexpr int kHtmlTestButton = 700;
constexpr int kReplayButton = 900;
constexpr int kLongReplayButton = 910;
constexpr int kTestButtons[] = {kViewButton,     kPrintTestButton, kTextButton,
                                kMailTestButton, kHtmlTestButton,  kShortViewButton,
                                kReplayButton,   kLongReplayButton};

// What the box keeps while it is open: the database squads the series is put back to, and
// whether the series is shown from its own copies.
struct SummaryState {
    // Unsigned here but signed in the series record; the casts both ways keep the value, so -1 is
    // held as 65535 and goes back as -1.
    std::uint16_t squad[2];
    bool fromCopies;
};

// Capped at the rows the box has, so a larger count in the record cannot lead the loops past the
// last row.
int TestCount() {
    return std::min<int>(CurrentSeries.testCount, kMaxSeriesTests);
}

// Compares just the opening letters, case included, so whatever follows them in the status does
// not matter.
bool StatusBegins(const TestStructure& test, const char* start) {
    return std::strncmp(test.status, start, std::strlen(start)) == 0;
}

bool IsUnplayed(const TestStructure& test) {
    return StatusBegins(test, "Not yet");
}

// A Test not yet begun counts as unfinished too, so callers need one check to find a Test without
// a result.
bool IsUnfinished(const TestStructure& test) {
    return IsUnplayed(test) || StatusBegins(test, "In prog");
}

// Visibility and enabling change together, so a button that is hidden is also disabled.
void ShowButton(platform::WindowId box, int id, bool shown) {
    platform::ShowControl(box, id, shown);
    platform::EnableControl(box, id, shown);
}

// Matches no entry of kTestButtons, so passing it as the button to keep hides the whole row.
constexpr int kNoButton = 0;

// Hides the buttons of Test n, all but the one kept.
void HideTestButtons(platform::WindowId box, int n, int kept) {
    for (const int button : kTestButtons) {
        // Compares the base id before the Test number is added; kept must therefore be a base such
        // as 300, not 302.
        if (button != kept) {
            ShowButton(box, button + n, false);
        }
    }
}

std::string SideName(int side) {
    return std::string(TextOfField(CurrentSeries.squadCopy[side].name));
}

// Chooses one of three layouts for the rows of begun Tests. With replays withheld a row has the
// full view button alone of the four set here; otherwise a series on its database records gets the
// short view and replay buttons, and one on its copies the full view and long replay buttons.
void ShowSeriesTestButtons(platform::WindowId box, const SummaryState& state) {
    bool unfinished = false;
    for (int n = 0; n < TestCount(); ++n) {
        // One unfinished Test withholds the replay of them all: with three of five Tests played,
        // no row offers one.
        unfinished = unfinished || IsUnfinished(CurrentSeries.tests[n]);
    }
    // A replay waits for the end of a replay or of a Test being played, whatever series the box
    // shows.
    const bool replayWithheld = ReplayState != 0 || Current.timeOfDay >= 800 || unfinished;
    // Stops at the first unplayed Test; the rows from there on keep what ShowTestRows gave them.
    for (int n = 0; n < TestCount() && !IsUnplayed(CurrentSeries.tests[n]); ++n) {
        const bool shortButtons = !replayWithheld && !state.fromCopies;
        const bool longReplay = !replayWithheld && state.fromCopies;
        // The status text gives way to the long replay button, so just one of the two is visible.
        platform::ShowControl(box, kTestStatus + n, !longReplay);
        ShowButton(box, kViewButton + n, !shortButtons);
        ShowButton(box, kShortViewButton + n, shortButtons);
        ShowButton(box, kReplayButton + n, shortButtons);
        ShowButton(box, kLongReplayButton + n, longReplay);
    }
    platform::ShowControl(box, kSeriesLine, !state.fromCopies);
}

void ShowTestRows(platform::WindowId box) {
    // Runs over every row of the box, not just the Tests of the series, because the buttons of
    // rows past the last Test must be hidden as well.
    for (int n = 0; n < kMaxSeriesTests; ++n) {
        if (n >= TestCount()) {
            HideTestButtons(box, n, kNoButton);
            continue;
        }
        const TestStructure& test = CurrentSeries.tests[n];
        platform::SetControlText(box, kTestTitle + n,
                                 std::string(FormatTestOrdinal(ShownTestIndex(CurrentSeries, n))) +
                                     " Test - " +
                                     std::string(TextOfField(CurrentSeries.groundCopy[n].name)));
        platform::SetControlText(box, kTestStatus + n, TextOfField(test.status));
        if (IsUnplayed(test)) {
            HideTestButtons(box, n, kNoButton);
        } else if (IsUnfinished(test)) {
            // A Test in progress has scoreboards to look at but no printout, files or replay yet.
            HideTestButtons(box, n, kViewButton);
        }
    }
}

void FillSeriesSummaryBox(platform::WindowId box, SummaryState& state) {
    for (int side = 0; side < 2; ++side) {
        // Noted before InstallSeriesTeams below, which can point the series at its working copies;
        // read afterwards, the database squads would be lost and closing could not restore them.
        state.squad[side] = std::uint16_t(CurrentSeries.squad[side]);
        SeriesSetupChoices.squad[side] = state.squad[side];
    }
    // While a replay runs this stays false even with the copies in use, so a replay button then
    // would first restore the squads.
    state.fromCopies = Current.useSeriesCopies == 1 && ReplayState == 0;
    // A series whose copies cannot be installed is shown from the records it names.
    InstallSeriesTeams();
    platform::SetWindowText(box, SideName(0) + " vs " + SideName(1) + " - Series Summary");
    ShowTestRows(box);
    // The averages wait for the first Test's end.
    const bool averages = TestCount() > 0 && !IsUnfinished(CurrentSeries.tests[0]);
    for (const int button : {kBattingAverages, kBowlingAverages, kPointsAverages}) {
        ShowButton(box, button, averages);
    }
    // The last Test's status alone decides whether the series is over. With no Tests the index is
    // -1, and the check below keeps it from being used.
    const int last = TestCount() - 1;
    const bool finished = last >= 0 && !IsUnfinished(CurrentSeries.tests[last]);
    platform::SetControlText(box, kSeriesLine,
                             SeriesStandingText(SideName(0), CurrentSeries.results.won,
                                                CurrentSeries.results.lost, finished));
    ShowSeriesTestButtons(box, state);
    platform::FocusControl(box, kOkButton);
    CentreDialog(box);
}

// The series works on the database squads again; the working copies stay in their slots.
int CloseSeriesSummaryBox(const SummaryState& state) {
    CurrentSeries.squad[0] = std::int16_t(state.squad[0]);
    CurrentSeries.squad[1] = std::int16_t(state.squad[1]);
    // The dialog result for OK; the close message ignores it and ends the box with 0.
    return 1;
}

// The averages of the home side, then of the away side.
void ShowBothSidesAverages(void (*run)(std::uint16_t subject, std::uint16_t kind)) {
    run(0, kSeriesAverages);
    run(1, kSeriesAverages);
}

// The summary's page, then the averages' page when the summary went to the printer whole.
void PrintSeriesSummaryAndAverages() {
    if (PrintSeriesSummary(CurrentSeries)) {
        PrintSeriesAverages(CurrentSeries);
    }
}

void SaveSeriesHtml() {
    // The output options are read when the page is written, so the choice is not fixed on opening
    // the box.
    if ((Options.outputBits & kExtendedSeriesHtml) != 0) {
        WriteExtendedSeriesSummaryHtml();
    } else {
        WriteSeriesSummaryHtml();
    }
}

// A button of a Test's row: its action, or the end of the box for a replay.
void RunTestButton(platform::WindowId box, const SummaryState& state, int id) {
    // Splits the id into its last digit and its base: 313 gives Test 3 and base 310, the short
    // view button. Digits from kMaxSeriesTests up belong to no row.
    const int n = id % 10;
    if (n >= kMaxSeriesTests) {
        return;
    }
    switch (id - n) {
    case kViewButton:
    case kShortViewButton:
        ViewTestScoreboards(n);
        break;
    case kPrintTestButton:
        PrintTestScorecard(n);
        break;
    case kTextButton:
        SaveTestScoreboardText(n);
        break;
    case kHtmlTestButton:
        SaveTestScoreboardHtml(n);
        break;
    case kMailTestButton:
        MailTestScoreboard(n);
        break;
    case kReplayButton:
    case kLongReplayButton:
        // A series shown from its own copies is replayed on them: it points at its working
        // copies until the replay's end puts the series back.
        if (!state.fromCopies) {
            CloseSeriesSummaryBox(state);
        }
        platform::EndDialog(box, kReplayResultBase + n);
        // Returns at once, since the box is ending and the focus need not go back to OK.
        return;
    default:
        // Titles, status texts and unknown ids end here and leave the focus where it is.
        return;
    }
    platform::FocusControl(box, kOkButton);
}

void SeriesSummaryBoxProc(platform::WindowId box, const platform::Message& message,
                          SummaryState& state) {
    switch (message.number) {
    case platform::kInitDialogMessage:
        FillSeriesSummaryBox(box, state);
        break;
    case platform::kCommandMessage: {
        // The low 16 bits of a command message's wParam hold the control id; the high bits are
        // masked off.
        const int id = int(message.wParam & 0xFFFF);
        if (id == kOkButton) {
            // The squads are put back while the argument is worked out, so before the dialog ends.
            platform::EndDialog(box, CloseSeriesSummaryBox(state));
        } else if (id == kPrintButton) {
            PrintSeriesSummaryAndAverages();
            platform::FocusControl(box, kOkButton);
        } else if (id == kFileButton || id == kHtmlButton) {
            // Lives to the end of this branch, so the play state is kept across the whole writing
            // of the report, whichever format was chosen.
            const PlayStateKeeper keeper;
            if (id == kFileButton) {
                SaveReportAsText("Series.txt", WriteSeriesSummaryText);
            } else {
                SaveReportAsHtml("Series.htm", SaveSeriesHtml);
            }
            platform::FocusControl(box, kOkButton);
        } else if (id == kMailButton) {
            const PlayStateKeeper keeper;
            MailSeriesSummary();
            platform::FocusControl(box, kOkButton);
        } else if (id == kBattingAverages || id == kBowlingAverages || id == kPointsAverages) {
            // The three boxes share one signature, so the button only selects which function is
            // run for both sides.
            ShowBothSidesAverages(id == kBattingAverages   ? RunBattingAveragesBox
                                  : id == kBowlingAverages ? RunBowlingAveragesBox
                                                           : RunRatingAveragesBox);
            platform::FocusControl(box, kOkButton);
        } else {
            RunTestButton(box, state, id);
        }
        break;
    }
    case platform::kCloseMessage:
        // Closing needs the same restoring of squads as OK; without it the series would stay on
        // its working copies.
        CloseSeriesSummaryBox(state);
        platform::EndDialog(box, 0);
        break;
    default:
        break;
    }
}

} // namespace

int RunSeriesSummaryBox() {
    // Filled before the dialog starts, so the squads are valid even if a close arrives before the
    // opening message; filling the box sets them again.
    SummaryState state{
        {std::uint16_t(CurrentSeries.squad[0]), std::uint16_t(CurrentSeries.squad[1])}, false};
    const int result = platform::RunDialog(
        "SeriesSummaryBox", [&state](platform::WindowId box, const platform::Message& message) {
            SeriesSummaryBoxProc(box, message, state);
        });
    // A negative result from the dialog counts as a closed box, so callers see just 0, 1 or a
    // replay result.
    return result < 0 ? 0 : result;
}

// The wording follows the home side and the finished flag, while the score puts the larger number
// first. One win and three losses give "lost the series 3 - 1." at the end and "are currently
// losing 3 - 1." before it; level sides read as drawing.
std::string SeriesStandingText(std::string_view home, int won, int lost, bool finished) {
    const int larger = std::max(won, lost);
    const int smaller = std::min(won, lost);
    const char* standing = won > lost    ? (finished ? "won the series" : "are currently winning")
                           : won == lost ? (finished ? "drew the series" : "are currently drawing")
                                         : (finished ? "lost the series" : "are currently losing");
    return std::string(home) + " " + standing + " " + std::to_string(larger) + " - " +
           std::to_string(smaller) + ".";
}
