// Plays and replays the Tests of the current series through the main window's message chain
// with nobody at the screen: every pause for a click is answered at once.
#include "shell/series_runner.h"

#include <memory>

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

// Hands every message on until none is left, clicking whenever play waits.
std::int64_t RunChainToRest() {
    std::int64_t handled = 0;
    for (;;) {
        if (platform::DeliverOneMessage()) {
            ++handled;
            continue;
        }
        if (WaitingForClick != 1) {
            return handled;
        }
        PostMainWindowMessage(WM_CONTINUEPLAY, 0);
    }
}

} // namespace

void OpenUnattendedMainWindow() {
    platform::CreateMainWindow({"Quillmont", {0, 0, 640, 480}, {0, 128, 0}, "", ZovuridProc});
    InstallEngineSteps();
}

std::int64_t PlaySeriesUnattended() {
    std::int64_t handled = 0;
    while (Current.testIndex < CurrentSeries.testCount) {
        const std::uint16_t test = Current.testIndex;
        PostMainWindowMessage(WM_STARTTEST, test);
        handled += RunChainToRest();
        if (Current.testIndex == test) {
            break;
        }
    }
    return handled;
}

bool ReplayTestUnattended(int testIndex, TestStructure& replayed) {
    const auto series = std::make_unique<SeriesStructure>(CurrentSeries);
    const CurrentStructure state = Current;
    PostMainWindowMessage(WM_REPLAYTEST, std::uint32_t(testIndex));
    RunChainToRest();
    const bool stopped = ReplayStopped;
    replayed = CurrentSeries.tests[testIndex];
    CurrentSeries = *series;
    Current = state;
    CurrentTest = &CurrentSeries.tests[testIndex];
    return !stopped;
}
