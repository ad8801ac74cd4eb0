// A series of the starter database watched over by over on the match windows.
#include "tests/shell/watched_series_fixture.h"

#include "data/options_record.h"
#include "data/state.h"
#include "engine/state.h"
#include "platform/message_queue.h"
#include "platform/windows.h"
#include "shell/match_window_hooks.h"
#include "shell/match_windows.h"
#include "shell/menu_commands.h"
#include "shell/series_runner.h"
#include "shell/state.h"

// Prepares a watched series in a fixed order: options first, then the main window, its menu, the
// toolbar and the match windows. Play itself starts only when messages are posted and delivered.
void WatchedSeries::SetUpWatchedSeries(std::uint64_t seed, int width, int height) {
    SetUpSeries(0, 2, 1, seed);
    Options.gameBits |= kWatchComputerSeries;
    Options.gameBits &= ~kControlBallByBall;
    Options.messageBits = 0;
    OpenUnattendedMainWindow();
    platform::MoveWindow(platform::MainWindow(), {0, 0, width, height});
    InstallMainMenu();
    InitToolbar(ToolbarButtons);
    // A failed assertion leaves only this method, not the calling test, and the steps below are
    // then skipped.
    ASSERT_EQ(CreateMatchWindows(platform::MainWindow()), 1);
    InstallMatchWindows();
    LayoutWidth = std::int16_t(width);
    Current.testIndex = 0;
}

void WatchedSeries::RunUntilIdle() {
    // Handling a message may post more, so the loop runs until the queue is empty, as it is when
    // play waits for a click.
    while (platform::DeliverOneMessage()) {
    }
}
