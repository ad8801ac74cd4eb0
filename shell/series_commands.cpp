// The commands of the Series menu: a new series or one-off Test, the next Test of a series and
// the series' results.
#include "shell/series_commands.h"

#include <algorithm>
#include <memory>

#include "competition/state.h"
#include "data/none.h"
#include "data/series_record.h"
#include "data/state.h"
#include "data/tables.h"
#include "engine/match_flow.h"
#include "engine/match_messages.h"
#include "platform/windows.h"
#include "shell/series_summary_box.h"

namespace {

constexpr int kReplayResultBase = 100;
constexpr std::uint16_t kReplayRunning = 1;
constexpr std::uint16_t kLeagueFixtureReplay = 0x4000;

// A Test is being played or replayed, or its start or the series' end is on its way.
bool IsTestUnderWay() {
    return Current.timeOfDay >= 800 || IsMainWindowMessageQueued(WM_STARTTEST) ||
           IsMainWindowMessageQueued(WM_STARTSERIES) || IsMainWindowMessageQueued(WM_REPLAYTEST) ||
           IsMainWindowMessageQueued(WM_ENDSERIES);
}

// The series and the state of play as they stand, to be put back.
struct LiveSeries {
    SeriesStructure series = CurrentSeries;
    CurrentStructure current = Current;
    TestStructure* test = CurrentTest;
    InningsStructure* innings = CurrentInnings;

    void restore() const {
        CurrentSeries = series;
        Current = current;
        CurrentTest = test;
        CurrentInnings = innings;
    }
};

} // namespace

void StartNewSeriesCommand() {
    PostMainWindowMessage(WM_STARTSERIES, 0);
}

void PlayOneOffTestCommand() {
    PostMainWindowMessage(WM_STARTSERIES, 1);
}

void PlayNextSeriesTestCommand() {
    if (IsTestUnderWay()) {
        return;
    }
    if (CurrentLeague.kind == kPlayByMailLeague || !HasTestToStart(CurrentSeries)) {
        PostMainWindowMessage(WM_STARTSERIES, 0);
        return;
    }
    if (IsNone16(Current.testIndex)) {
        return;
    }
    if (IsOneOffTest(CurrentSeries)) {
        PostMainWindowMessage(WM_STARTTEST, 0);
    } else if (Current.testIndex < std::min<int>(CurrentSeries.testCount, kMaxSeriesTests)) {
        PostMainWindowMessage(WM_STARTTEST, Current.testIndex);
    }
}

void ShowSeriesResultsCommand(std::int32_t fixture) {
    if (fixture > 0 && (LeagueSeriesGrid == nullptr || fixture > kLeagueGridSeries)) {
        return;
    }
    // Kept before the box, which may leave the series on its working copies for a replay.
    const auto live = std::make_unique<LiveSeries>();
    if (fixture > 0) {
        CurrentSeries = LeagueSeriesGrid[fixture - 1];
    }
    const int result = RunSeriesSummaryBox();
    if (result < kReplayResultBase) {
        if (fixture > 0) {
            live->restore();
        }
        return;
    }
    SavedSeries = live->series;
    SavedCurrent = live->current;
    SavedTest = live->test;
    SavedInnings = live->innings;
    ReplayState = kReplayRunning | (fixture > 0 ? kLeagueFixtureReplay : 0);
    // The league box the fixture was chosen in closes, so that the replay can be watched.
    if (LeagueDialogWindow != platform::kNoWindow) {
        platform::SendWindowMessage(LeagueDialogWindow, {platform::kCloseMessage, 0, 0});
    }
    PostMainWindowMessage(WM_REPLAYTEST, std::uint32_t(result - kReplayResultBase));
}
