// The commands of the Series menu: a new series or one-off Test and the next Test of a series.
#include "shell/series_commands.h"

#include <algorithm>

#include "data/none.h"
#include "data/state.h"
#include "engine/match_flow.h"
#include "engine/match_messages.h"

namespace {

// A Test is being played or replayed, or its start or the series' end is on its way.
bool IsTestUnderWay() {
    return Current.timeOfDay >= 800 || IsMainWindowMessageQueued(WM_STARTTEST) ||
           IsMainWindowMessageQueued(WM_STARTSERIES) || IsMainWindowMessageQueued(WM_REPLAYTEST) ||
           IsMainWindowMessageQueued(WM_ENDSERIES);
}

bool HasBegun(const TestStructure& test) {
    return !IsNone16(test.winner) || !IsNone16(test.tossWinner) || !IsNone16(test.ground);
}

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
    const int tests = std::min<int>(CurrentSeries.testCount, kMaxSeriesTests);
    if (CurrentLeague.kind == kPlayByMailLeague || tests == 0 ||
        HasBegun(CurrentSeries.tests[tests - 1])) {
        PostMainWindowMessage(WM_STARTSERIES, 0);
        return;
    }
    if (IsNone16(Current.testIndex)) {
        return;
    }
    if (tests == 1 && CurrentSeries.oneOffTestNumber > 0) {
        PostMainWindowMessage(WM_STARTTEST, 0);
    } else if (Current.testIndex < tests) {
        PostMainWindowMessage(WM_STARTTEST, Current.testIndex);
    }
}
