// The match windows of a Test watched over by over when play leaves its usual road: read back
// from a saved position, and watching turned off before the Test ends.
#include <gtest/gtest.h>

#include <string>

#include "data/options_record.h"
#include "data/position_file.h"
#include "data/state.h"
#include "engine/match_messages.h"
#include "engine/state.h"
#include "platform/menu.h"
#include "platform/message_queue.h"
#include "platform/windows.h"
#include "shell/match_boxes.h"
#include "shell/match_windows.h"
#include "shell/position_commands.h"
#include "shell/state.h"
#include "tests/shell/watched_series_fixture.h"
#include "tests/support/headless.h"

namespace {

class WatchedWindows : public WatchedSeries {
  protected:
    void SetUp() override {
        SetUpWatchedSeries(7, 1024, 768);
        InstallMatchBoxes();
        platform::PostWindowMessage(platform::MainWindow(), {WM_STARTTEST, 0, 0});
        RunUntilIdle();
    }

    // Plays on over by over with Next Over until the ball has been used for that many overs.
    static void PlayUntilTheBallsOvers(int overs) {
        for (int pause = 0; Current.ballOvers < overs; ++pause) {
            ASSERT_LT(pause, 200);
            ASSERT_EQ(WaitingForClick, 1);
            platform::PressKey("Space");
            RunUntilIdle();
        }
    }

    static std::vector<std::string> TextsOnTheToolbar() {
        std::vector<std::string> texts;
        for (const auto& [window, call] : Headless().drawCalls) {
            if (window == MatchWindow(kMenuWindow) && call.kind == platform::DrawCall::Kind::Text) {
                texts.push_back(call.text);
            }
        }
        return texts;
    }
};

TEST_F(WatchedWindows, ATestReadBackShowsTheBallsOversOnTheToolbar) {
    ASSERT_NO_FATAL_FAILURE(PlayUntilTheBallsOvers(3));
    ASSERT_EQ(SaveCurrentPosition(0), 1);
    const int overs = Current.ballOvers;
    Current.ballOvers = 0;
    Headless().drawCalls.clear();

    ResumeSavedPosition();
    // Before play goes on: the windows are laid out again with the toolbar as it was.
    EXPECT_TRUE(IsMainWindowMessageQueued(WM_OVERREADY));
    EXPECT_EQ(TextsOnTheToolbar(), (std::vector<std::string>{std::to_string(overs)}));
}

TEST_F(WatchedWindows, WatchingTurnedOffDuringATestStillPutsTheWindowsToRest) {
    ASSERT_NO_FATAL_FAILURE(PlayUntilTheBallsOvers(2));
    Options.gameBits &= ~kWatchComputerSeries;
    platform::PressKey("Space");
    RunUntilIdle();

    EXPECT_EQ(Current.testIndex, 1);
    for (int i = 0; i < kMatchWindowCount; ++i) {
        const platform::WindowId window = MatchWindow(MatchWindowIndex(i));
        EXPECT_TRUE(platform::WindowRectangle(window).empty()) << i;
        EXPECT_FALSE(platform::IsWindowEnabled(window)) << i;
    }
}

} // namespace
