// A replay started from a series summary leaves the menu and the series' next Test as they stood
// before it: at a series' end, between two Tests of a series while an earlier league's fixture is
// replayed, and between two Tests of a running league's fixture.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "competition/state.h"
#include "data/database_file.h"
#include "data/state.h"
#include "engine/match_flow.h"
#include "engine/match_messages.h"
#include "engine/random_generator.h"
#include "platform/menu.h"
#include "platform/message_queue.h"
#include "platform/windows.h"
#include "shell/menu_commands.h"
#include "shell/program_state.h"
#include "shell/series_runner.h"
#include "shell/series_steps.h"
#include "tests/shell/starter_game_fixture.h"
#include "tests/support/headless.h"
#include "tests/support/temp_folder.h"

namespace {

using platform::DialogAction;

void Script(const char* box, std::vector<DialogAction> actions) {
    Headless().dialogScripts.push_back({box, std::move(actions)});
}

void CollectStates(const std::vector<platform::MenuNode>& nodes, std::map<int, bool>& greyed) {
    for (const platform::MenuNode& node : nodes) {
        if (node.id != 0) {
            greyed[node.id] = platform::IsMenuItemGreyed(node.id);
        }
        CollectStates(node.children, greyed);
    }
}

// Whether each item of the menu is greyed.
std::map<int, bool> MenuStates() {
    std::map<int, bool> greyed;
    CollectStates(platform::MainMenu(), greyed);
    return greyed;
}

void ChooseCommand(int command) {
    platform::ChooseMenuCommand(command);
    RunChainUnattended();
}

void StartSeriesOf(const char* tests) {
    Script("NewSeriesBox", {DialogAction::type(108, tests), DialogAction::click(150)});
    ChooseCommand(1201);
}

// A league of the first two squads of the database with fixtures of two Tests.
void StartLeagueOfTwo() {
    std::vector<DialogAction> setUp(8, DialogAction::click(504));
    setUp.push_back(DialogAction::type(600, "2"));
    setUp.push_back(DialogAction::click(150));
    Script("NewLeagueBox", setUp);
    ChooseCommand(1800);
}

// The boxes a replay shows, and the summary its end shows outside a league. While it runs
// nothing may change the tables, whose spare slots may hold the series it replays.
void ScriptReplay(bool summaryAtEnd) {
    Script("NewTestBox",
           {DialogAction::look([](platform::WindowId) {
                for (const int item : {1001, 1002, 1901, 1902, 1903, 1904, 1909, 1910}) {
                    EXPECT_NE(platform::MenuItemStateOf(item), platform::MenuItemState::Enabled)
                        << item;
                }
            }),
            DialogAction::click(150)});
    Script("ConditionsBox", {DialogAction::click(150)});
    if (summaryAtEnd) {
        Script("SeriesSummaryBox", {DialogAction::click(150)});
    }
}

bool ReplayQueued() {
    return IsMainWindowMessageQueued(WM_REPLAYTEST);
}

class ReplayMenu : public StarterGame {
  protected:
    void SetUp() override {
        OpenStarterGame(31);
        Options.gameBits &= std::uint16_t(~(kAutoStartNextTest | kAutoStartNextSeries));
    }
};

struct ReplayCase {
    const char* name;
    // Brings the game to where the replay is asked for, and asks for it with a summary that
    // clicks the first Test's replay button; the replay is then queued.
    std::function<void()> askForReplay;
    bool summaryAtEnd;
    bool nextTestDue;
};

TEST_F(ReplayMenu, AReplaysEndPutsTheMenuAndTheNextTestBackAsTheyStoodBeforeIt) {
    const ReplayCase cases[] = {
        {"asked for in the summary at a series' end",
         [] {
             StartSeriesOf("1");
             Script("SeriesSummaryBox", {DialogAction::click(900)});
             platform::ChooseMenuCommand(1206);
             ASSERT_TRUE(RunChainUntil(ReplayQueued));
         },
         true, false},
        {"of an earlier league's fixture between two Tests of a series",
         [] {
             StartSeriesOf("1");
             Script("SeriesSummaryBox", {DialogAction::click(150)});
             ChooseCommand(1206);
             LeagueSeriesGrid[1] = CurrentSeries;
             StartSeriesOf("3");
             ChooseCommand(1206);
             Script("SeriesSummaryBox", {DialogAction::click(900)});
             DispatchMenuCommand(1205, 2);
         },
         true, true},
        {"of a played fixture between two Tests of a running league's fixture",
         [] {
             StartLeagueOfTwo();
             ChooseCommand(1206);
             ChooseCommand(1206);
             // The next fixture's first Test is played at once.
             ChooseCommand(1810);
             const LeagueFixture& first = CurrentLeague.fixtures[0][0];
             Script("SeriesSummaryBox", {DialogAction::click(900)});
             DispatchMenuCommand(1205, LeagueGridIndex(first.homeSlot, first.awaySlot) + 1);
         },
         false, true},
    };
    for (const ReplayCase& c : cases) {
        SCOPED_TRACE(c.name);
        ResetProgramState();
        Headless().reset();
        SetUp();
        c.askForReplay();
        ASSERT_TRUE(ReplayQueued());
        const std::map<int, bool> before = MenuStates();
        const std::uint16_t testIndex = Current.testIndex;
        ScriptReplay(c.summaryAtEnd);
        RunChainUnattended();
        EXPECT_TRUE(Headless().scriptFaults.empty());
        EXPECT_TRUE(Headless().dialogScripts.empty());
        EXPECT_EQ(ReplayState, 0);
        const std::map<int, bool> after = MenuStates();
        for (const auto& [item, greyed] : before) {
            EXPECT_EQ(after.at(item), greyed) << item;
        }
        EXPECT_EQ(Current.testIndex, testIndex);
        EXPECT_EQ(platform::IsMenuItemGreyed(1206), !c.nextTestDue);
        if (c.nextTestDue) {
            // The series goes on with its next Test.
            platform::ChooseMenuCommand(1206);
            platform::DeliverOneMessage();
            EXPECT_TRUE(IsMainWindowMessageQueued(WM_STARTTEST));
        }
    }
}

} // namespace
