// Whole leagues of computer captains on the starter database, set up through the New League box
// and played to their end through the main window's message chain.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "competition/league_start.h"
#include "competition/state.h"
#include "data/database_file.h"
#include "data/state.h"
#include "data/text_field.h"
#include "engine/match_messages.h"
#include "engine/random_generator.h"
#include "platform/controls.h"
#include "platform/menu.h"
#include "platform/message_queue.h"
#include "platform/windows.h"
#include "shell/menu_commands.h"
#include "shell/series_runner.h"
#include "shell/series_steps.h"
#include "shell/state.h"
#include "tests/support/headless.h"
#include "tests/support/temp_folder.h"

namespace {

using platform::DialogAction;
using platform::WindowId;

// Hands every message on until none is left, continuing whenever play waits for a click.
void RunChainToRest() {
    for (;;) {
        if (platform::DeliverOneMessage()) {
            continue;
        }
        if (WaitingForClick != 1) {
            return;
        }
        platform::PostWindowMessage(platform::MainWindow(), {WM_CONTINUEPLAY, 0, 0});
    }
}

class PlayedLeague : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(LoadDatabase(ZOVURID_STARTER_DATABASE), 1);
        DatabasePath = folder / "Quillmont Test Database.db";
        SetDefaultOptions(Options);
        OpenUnattendedMainWindow();
        InstallSeriesSteps();
        InstallMainMenu();
        SeedRandom(41);
    }

    // The box proposes the ten squads of the database; the last six are cleared.
    static void ScriptFourSquadLeague(const char* tests) {
        std::vector<DialogAction> actions;
        for (int i = 0; i < 6; ++i) {
            actions.push_back(DialogAction::click(504));
        }
        actions.push_back(DialogAction::type(600, tests));
        actions.push_back(DialogAction::click(150));
        Headless().dialogScripts.push_back({"NewLeagueBox", actions});
    }

    TempFolder folder;
};

TEST_F(PlayedLeague, AComputerLeagueOfFourSquadsPlaysFromItsBoxToItsEnd) {
    ScriptFourSquadLeague("1");
    Headless().dialogScripts.push_back({"LeagueResultsBox", {DialogAction::click(150)}});
    Headless().dialogScripts.push_back({"LeagueTableBox", {DialogAction::click(150)}});
    platform::ChooseMenuCommand(1800);
    RunChainToRest();
    EXPECT_TRUE(Headless().scriptFaults.empty()) << Headless().scriptFaults.front();
    EXPECT_EQ(LeagueComplete, 1);
    EXPECT_EQ(CurrentLeague.kind, 1);
    int played = 0;
    for (int slot = 0; slot < 4; ++slot) {
        EXPECT_EQ(CurrentLeague.table[slot].played, 6);
        played += CurrentLeague.table[slot].played;
    }
    EXPECT_EQ(played, 24);
}

} // namespace
