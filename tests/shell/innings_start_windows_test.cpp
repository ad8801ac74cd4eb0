// A watched Test shows each innings in the match windows as soon as it is set up, before its
// first ball: the Scoreboard, Scorecard, Bowlers and Aggression windows are drawn for it, and
// the Scoreboard shows no last wicket until one of this innings has fallen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/state.h"
#include "data/text_field.h"
#include "engine/match_messages.h"
#include "engine/state.h"
#include "engine/test_access.h"
#include "platform/message_queue.h"
#include "platform/windows.h"
#include "shell/match_handlers.h"
#include "shell/match_windows.h"
#include "shell/menu_commands.h"
#include "shell/state.h"
#include "shell/title_screen.h"
#include "tests/shell/watched_series_fixture.h"
#include "tests/support/headless.h"

namespace {

class InningsStartWindows : public WatchedSeries {
  protected:
    void SetUp() override {
        SetUpWatchedSeries(11, 1024, 768);
        MatchHandlers handlers = InstalledMatchHandlers();
        handlers.paintTitleScreen = PaintTitleScreen;
        InstallMatchHandlers(handlers);
    }

    // Plays on, over by over, until play waits before the first ball of the innings.
    static void PlayToTheStartOf(int innings) {
        for (int pause = 0; Current.inningsIndex != innings || CurrentInnings->balls != 0;
             ++pause) {
            ASSERT_EQ(WaitingForClick, 1);
            ASSERT_LT(pause, 1000) << "innings " << innings << " never starts";
            Headless().drawCalls.clear();
            DispatchMenuCommand(1308, 0);
            RunUntilIdle();
        }
    }

    // The texts of the window's latest drawing: those drawn since it was last filled.
    static std::vector<std::string> LatestTexts(MatchWindowIndex index) {
        std::vector<std::string> texts;
        for (const auto& [window, call] : Headless().drawCalls) {
            if (window != MatchWindow(index)) {
                continue;
            }
            if (call.kind == platform::DrawCall::Kind::FillRect) {
                texts.clear();
            } else if (call.kind == platform::DrawCall::Kind::Text) {
                texts.push_back(call.text);
            }
        }
        return texts;
    }

    static bool Shows(MatchWindowIndex index, const std::string& text) {
        for (const std::string& shown : LatestTexts(index)) {
            if (shown == text) {
                return true;
            }
        }
        return false;
    }

    static void ExpectTheInningsShown() {
        const std::string title =
            std::string(TextOfField(SideSquad(BattingSide()).name)) + " 1st Innings";
        const std::string bowler = XIDisplayName(FieldingSide(), Current.bowler);
        EXPECT_TRUE(Shows(kScoreboardWindow, title));
        EXPECT_TRUE(Shows(kScoreboardWindow, " 0 - 0    "));
        EXPECT_TRUE(Shows(kScorecardWindow, title));
        EXPECT_TRUE(Shows(kBowlersWindow, bowler));
        EXPECT_TRUE(Shows(kAggressionWindow, bowler));
        for (const std::string& text : LatestTexts(kScoreboardWindow)) {
            EXPECT_NE(text.rfind("Last Wicket", 0), 0u) << text;
        }
    }
};

TEST_F(InningsStartWindows, EachInningsIsShownBeforeItsFirstBall) {
    platform::PostWindowMessage(platform::MainWindow(), {WM_STARTTEST, 0, 0});
    RunUntilIdle();
    PlayToTheStartOf(0);
    {
        SCOPED_TRACE("first innings");
        ExpectTheInningsShown();
    }
    PlayToTheStartOf(1);
    ASSERT_GT(CurrentTest->innings[0].wickets, 0);
    SCOPED_TRACE("second innings");
    ExpectTheInningsShown();
}

} // namespace
