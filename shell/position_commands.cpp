// The commands of the File menu that write and read the saved position, and the resumption of
// what was in play when it was saved.
#include "shell/position_commands.h"

#include <algorithm>
#include <initializer_list>

#include "competition/state.h"
#include "data/none.h"
#include "data/position_file.h"
#include "data/series_record.h"
#include "data/state.h"
#include "engine/ball_by_ball_lines.h"
#include "engine/ground_conditions.h"
#include "engine/match_flow.h"
#include "engine/match_log_files.h"
#include "engine/match_logs.h"
#include "engine/match_screen.h"
#include "engine/test_start.h"
#include "platform/desktop.h"
#include "platform/menu.h"
#include "shell/live_test.h"
#include "shell/main_window.h"
#include "shell/start_up.h"

namespace {

constexpr int kTestCommandButtons = 5; // the toolbar buttons of commands 1301-1305

void Enable(std::initializer_list<int> items, bool enabled) {
    for (const int item : items) {
        platform::EnableMenuItem(item, enabled);
    }
}

void EnableRange(int first, int last, bool enabled) {
    for (int item = first; item <= last; ++item) {
        platform::EnableMenuItem(item, enabled);
    }
}

bool IsPlayByMail() {
    return CurrentLeague.kind == kPlayByMailLeague;
}

// The menu of a resumed position: nothing that starts anything new while it is in play; the
// database editors only in a play-by-mail league.
void SetResumedMenus() {
    Enable({1001, 1201, 1220, 2000, 2002, 1850, 1851, 1852, 1202, 1203, 1800, 2001, 2003}, false);
    Enable({1002, 1205}, true);
    EnableRange(1901, 1904, false);
    Enable({1909, 1910}, false);
    if (IsPlayByMail()) {
        EnableRange(1901, 1903, true);
        Enable({1909, 1910}, true);
    }
    SetRecordListItems();
    const bool interactive = IsInteractivePlay();
    if (interactive && std::int16_t(Current.testIndex) > 0) {
        Enable({1202, 1203, 1204}, true);
    }
    if (interactive) {
        for (int button = 0; button < kTestCommandButtons; ++button) {
            if (ToolbarButtons.buttons[button].state == kButtonNormal) {
                platform::EnableMenuItem(1301 + button, true);
            }
        }
    }
    if (CurrentLeague.kind != 0) {
        LeagueComplete = 0;
        Enable({1800, 2001, 2003}, false);
        if (IsPlayByMail()) {
            platform::EnableMenuItem(1810, true);
            EnableRange(1202, 1205, false);
            platform::EnableMenuItem(1806, true);
        }
        EnableRange(1801, 1805, true);
    }
}

// A position saved during a replay goes on with no replay: both sides are the computer's.
void EndSavedReplay() {
    if (((CurrentSeries.sideControl[0] | CurrentSeries.sideControl[1]) & kReplayedSide) != 0) {
        CurrentSeries.sideControl[0] = kComputerCaptain;
        CurrentSeries.sideControl[1] = kComputerCaptain;
        ReplayState = 0;
    }
}

void Rest() {
    CallIfInstalled(InstalledMatchScreen().repaintMainWindow);
    platform::SetCursorShape(platform::CursorShape::Arrow);
}

// The logs of the Test are ended where this run left them and go on in the files the series
// names.
void ContinueMatchLogs(int record) {
    constexpr const char* kAbandoned = "Abandonned Current Position\n";
    EndBallByBallOverBlock();
    WriteBallByBallText(kAbandoned);
    WriteCommentaryText(kAbandoned);
    CloseMatchLogFiles();
    ReopenMatchLogs(record);
}

// The Test in play goes on from the step it was saved at, with the conditions of its day worked
// out again and the match options it was started with.
void ResumeTestInPlay() {
    const int record = TestRecordIndex(CurrentSeries, Current.testIndex);
    if (record >= CurrentSeries.testCount) {
        Rest();
        return;
    }
    CurrentTest = &CurrentSeries.tests[record];
    CurrentInnings = &CurrentTest->innings[Current.progress.inningsInPlay];
    SetGroundConditions(false);
    if (IsPlayByMail() && !IsTestInProgress(*CurrentTest)) {
        Rest();
        return;
    }
    UseMatchOptionsOfTest(*CurrentTest);
    ContinueMatchLogs(record);
    if (IsNone16(CurrentInnings->keeper)) {
        CurrentInnings->keeper = 0;
    }
    if (IsInteractivePlay()) {
        EnableRange(1306, 1309, true);
        CallIfInstalled(InstalledMatchScreen().layoutMatchWindows, true);
        // The layout paints the toolbar without the ball's overs.
        CallIfInstalled(InstalledMatchScreen().drawToolbarAndConditions);
        EnableRange(1901, 1904, false);
        Enable({1909, 1910}, false);
    }
    platform::SetCursorShape(platform::CursorShape::Arrow);
    ResumePlayAt(Current.progress.resumeStep);
}

} // namespace

void WriteDataCommand() {
    platform::SetCursorShape(platform::CursorShape::Wait);
    KeepPlayStepOfPosition();
    // The scorecard marks the place only when there is a position to go on from.
    if (SaveCurrentPosition(1) == 1) {
        EndBallByBallOverBlock();
        WriteBallByBallText("Saved Current Position\n");
    }
    platform::SetCursorShape(platform::CursorShape::Arrow);
}

void KeepPlayStepOfPosition() {
    PlayProgress& progress = Current.progress;
    progress.resumeStep = PendingPlayStep();
    const bool inTest = CurrentTest != nullptr && CurrentInnings != nullptr &&
                        CurrentInnings >= CurrentTest->innings &&
                        CurrentInnings < CurrentTest->innings + 4;
    progress.inningsInPlay = std::uint16_t(inTest ? CurrentInnings - CurrentTest->innings
                                                  : std::min<int>(Current.inningsIndex, 3));
}

void ResumeSavedPosition() {
    platform::SetCursorShape(platform::CursorShape::Wait);
    if (LoadSavedPosition() == 0) {
        platform::SetCursorShape(platform::CursorShape::Arrow);
        return;
    }
    LeagueComplete = 1;
    ReplayState = 0;
    SetResumedMenus();
    EndSavedReplay();
    if (IsPlayByMail() && IsNone16(Current.testIndex)) {
        Rest();
        return;
    }
    if (!IsSeriesUnfinished()) {
        platform::EnableMenuItem(1810, true);
        Rest();
        return;
    }
    if (Current.timeOfDay < 800) {
        platform::EnableMenuItem(1206, true);
        Rest();
        return;
    }
    ResumeTestInPlay();
}
