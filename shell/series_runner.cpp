// Plays and replays the Tests of the current series through the main window's message chain
// with nobody at the screen: every pause for a click is answered at once.
#include "shell/series_runner.h"

#include <memory>

#include "data/none.h"
#include "data/series_record.h"
#include "data/state.h"
#include "engine/match_flow.h"
#include "engine/match_messages.h"
#include "engine/state.h"
#include "platform/message_queue.h"
#include "platform/windows.h"
#include "shell/engine_steps.h"
#include "shell/main_window.h"
#include "shell/state.h"

namespace {

// The Test record the series plays next, as the command to play the next Test finds it: a
// one-off Test's until it has a result, else the one at the Test index; -1 when none is left.
int NextTestRecord() {
    if (IsOneOffTest(CurrentSeries)) {
        return IsNone16(CurrentSeries.tests[0].winner) ? 0 : -1;
    }
    return Current.testIndex < CurrentSeries.testCount ? Current.testIndex : -1;
}

// Gives play that waits for a click its click; false when it waits for none.
bool GiveAwaitedClick() {
    if (WaitingForClick != 1) {
        return false;
    }
    PostMainWindowMessage(WM_CONTINUEPLAY, 0);
    return true;
}

// One step of the chain: a message handed on (1), a click given to play that waits for one (0),
// or nothing left to do (-1).
int StepChain() {
    if (platform::DeliverOneMessage()) {
        return 1;
    }
    return GiveAwaitedClick() ? 0 : -1;
}

} // namespace

std::int64_t RunChainUnattended() {
    std::int64_t handled = platform::DeliverWaitingMessages();
    while (GiveAwaitedClick()) {
        handled += platform::DeliverWaitingMessages();
    }
    return handled;
}

bool RunChainUntil(bool (*reached)()) {
    for (int step = StepChain(); step >= 0; step = StepChain()) {
        if (step > 0 && reached()) {
            return true;
        }
    }
    return false;
}

void OpenUnattendedMainWindow() {
    platform::CreateMainWindow({"Quillmont", {0, 0, 640, 480}, {0, 128, 0}, "", ZovuridProc});
    InstallEngineSteps();
}

std::int64_t PlaySeriesUnattended() {
    std::int64_t handled = 0;
    for (int record = NextTestRecord(); record >= 0; record = NextTestRecord()) {
        const std::uint16_t shown = Current.testIndex;
        PostMainWindowMessage(WM_STARTTEST, std::uint32_t(record));
        handled += RunChainUnattended();
        if (Current.testIndex == shown) {
            break;
        }
    }
    return handled;
}

bool ReplayTestUnattended(int testIndex, TestStructure& replayed) {
    const auto series = std::make_unique<SeriesStructure>(CurrentSeries);
    const CurrentStructure state = Current;
    PostMainWindowMessage(WM_REPLAYTEST, std::uint32_t(testIndex));
    RunChainUnattended();
    const bool stopped = ReplayStopped;
    replayed = CurrentSeries.tests[testIndex];
    CurrentSeries = *series;
    Current = state;
    CurrentTest = &CurrentSeries.tests[testIndex];
    return !stopped;
}
