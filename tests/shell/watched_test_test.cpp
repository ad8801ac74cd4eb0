// A whole computer-against-computer Test watched on the match windows, played through the main
// window's message chain.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "data/options_record.h"
#include "data/state.h"
#include "engine/state.h"
#include "platform/windows.h"
#include "shell/match_window_hooks.h"
#include "shell/match_windows.h"
#include "shell/series_runner.h"
#include "tests/engine/starter_series_fixture.h"
#include "tests/support/headless.h"

namespace {

class WatchedTest : public StarterSeries {};

TEST_F(WatchedTest, PlaysThroughOnTheMatchWindowsAndPutsThemToRest) {
    SetUpSeries(0, 2, 1, 7);
    Options.gameBits |= kWatchComputerSeries;
    Options.messageBits = 0;
    OpenUnattendedMainWindow();
    InitToolbar(ToolbarButtons);
    ASSERT_EQ(CreateMatchWindows(platform::MainWindow()), 1);
    InstallMatchWindows();
    LayoutWidth = 640;
    Current.testIndex = 0;
    PlaySeriesUnattended();

    const TestStructure& test = CurrentSeries.tests[0];
    const std::string status(test.status, strnlen(test.status, sizeof test.status));
    EXPECT_NE(status.rfind("In progress", 0), 0u) << status;
    EXPECT_EQ(Current.testIndex, 1);
    // The toolbar was drawn during play: its buttons and every kind of condition icon.
    std::set<std::string> drawn;
    for (const auto& [window, call] : Headless().drawCalls) {
        if (window == MatchWindow(kMenuWindow) && call.kind == platform::DrawCall::Kind::Icon) {
            drawn.insert(call.text.substr(0, call.text.find('_') + 1));
        }
    }
    EXPECT_EQ(drawn, (std::set<std::string>{"Ball_", "Bounce_", "Menu_", "Outfield_", "Pitch_",
                                            "Weather_"}));
    // After the Test the windows rest, disabled and of no size.
    for (int i = 0; i < kMatchWindowCount; ++i) {
        const platform::WindowId window = MatchWindow(MatchWindowIndex(i));
        EXPECT_TRUE(platform::WindowRectangle(window).empty()) << i;
        if (LayoutWidth >= LeastWidthShowing(MatchWindowIndex(i))) {
            EXPECT_FALSE(platform::IsWindowEnabled(window)) << i;
        }
    }
}

} // namespace
