// A computer-against-computer Test watched over by over: play waits after every over and goes on
// with Next Over from the menu or its keys, or with a left click on a match window; a right
// click while it waits shows the full scoreboard and leaves it waiting.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data/state.h"
#include "engine/match_messages.h"
#include "engine/state.h"
#include "platform/menu.h"
#include "platform/message_queue.h"
#include "platform/windows.h"
#include "shell/match_boxes.h"
#include "shell/match_windows.h"
#include "shell/menu_commands.h"
#include "shell/state.h"
#include "tests/shell/watched_series_fixture.h"
#include "tests/support/headless.h"

namespace {

using platform::DialogAction;

// Plays a whole Test that pauses after every over and takes each way of going on in turn. Posting
// WM_STARTTEST and emptying the queue brings play to its first pause, where WaitingForClick is 1
// and no message is left. A round of the loop may first ask for the scoreboard, which must leave
// the pause as it was; then it goes on and empties the queue again. Growth of the replay log shows
// that play moved.
class WatchedOverByOver : public WatchedSeries {
  protected:
    void SetUp() override {
        SetUpWatchedSeries(7, 640, 480);
        InstallMatchBoxes();
    }

    static void Click(std::uint32_t button) {
        // Posted, so the click takes effect only when RunUntilIdle empties the queue.
        platform::PostWindowMessage(MatchWindow(kOverWindow), {button, 0, 0});
    }
};

TEST_F(WatchedOverByOver, EachWayOfGoingOnPlaysTheNextOver) {
    // kWays is the number of ways; it sizes the counters and makes the choice rotate.
    enum Way { kMenu, kSeven, kSpace, kLeftClick, kWays };
    const auto goOn = [](int way) {
        switch (way) {
        case kMenu:
            DispatchMenuCommand(1308, 0);
            break;
        case kSeven:
            platform::PressKey("7");
            break;
        case kSpace:
            platform::PressKey("Space");
            break;
        default:
            Click(platform::kLeftButtonUpMessage);
            break;
        }
    };
    platform::PostWindowMessage(platform::MainWindow(), {WM_STARTTEST, 0, 0});
    RunUntilIdle();
    int continued[kWays] = {};
    int scoreboards = 0;
    for (int pause = 0; WaitingForClick == 1; ++pause) {
        // Bounds the loop, which would otherwise run for ever if play kept waiting.
        ASSERT_LT(pause, 5000) << "the Test does not end";
        // Waiting, nothing happens by itself.
        EXPECT_EQ(platform::QueuedMessageCount(), 0);
        // The scoreboard is asked for at pauses 0, 25, 50 and so on, so the last check needs at
        // least 51 pauses.
        if (pause % 25 == 0) {
            Headless().dialogScripts.push_back({"ScoreboardBox", {DialogAction::click(150)}});
            const std::size_t shown = Headless().shownDialogs.size();
            Click(platform::kRightButtonUpMessage);
            RunUntilIdle();
            ASSERT_EQ(Headless().shownDialogs.size(), shown + 1);
            EXPECT_EQ(Headless().shownDialogs.back(), "ScoreboardBox");
            EXPECT_EQ(WaitingForClick, 1);
            ++scoreboards;
        }
        const std::uint16_t recorded = CurrentTest->replayLog.length;
        const int way = pause % kWays;
        goOn(way);
        RunUntilIdle();
        ++continued[way];
        const std::uint16_t after = CurrentTest->replayLog.length;
        // The final step may end the waiting for good, so either a longer log or the end of the
        // waiting passes.
        ASSERT_TRUE(after > recorded || WaitingForClick != 1) << "way " << way << " at " << pause;
    }
    const TestStructure& test = CurrentSeries.tests[0];
    // The length is bounded by the array, so a status that fills it without a closing zero is
    // still read correctly.
    const std::string status(test.status, strnlen(test.status, sizeof test.status));
    EXPECT_NE(status.rfind("In progress", 0), 0u) << status;
    EXPECT_EQ(Current.testIndex, 1);
    for (int way = 0; way < kWays; ++way) {
        EXPECT_GT(continued[way], 10) << way;
    }
    EXPECT_GT(scoreboards, 2);
}

} // namespace
