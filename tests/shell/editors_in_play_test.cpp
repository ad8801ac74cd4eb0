// The database editors, which a play-by-mail league offers while its Tests are played: in the
// middle of a Test a player of its XIs and its ground are kept, and new players and grounds leave
// the Test to end as it would have.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "competition/state.h"
#include "data/database_file.h"
#include "data/ground_editor.h"
#include "data/player_editor.h"
#include "data/state.h"
#include "engine/random_generator.h"
#include "platform/menu.h"
#include "shell/match_boxes.h"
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

bool InTheMiddleOfTheTest() {
    return Current.timeOfDay >= 1200;
}

class EditorsInPlay : public StarterGame {
  protected:
    void SetUp() override {
        OpenStarterGame(41);
        InstallMatchBoxes();
    }

    // A play-by-mail league of the database's first two squads, its first fixture begun.
    static void BeginFirstFixture() {
        std::vector<DialogAction> setUp(8, DialogAction::click(504));
        setUp.push_back(DialogAction::click(700));
        setUp.push_back(DialogAction::type(800, "Pool"));
        setUp.push_back(DialogAction::click(150));
        Script("NewLeagueBox", setUp);
        platform::ChooseMenuCommand(1800);
        RunChainUnattended();
        ASSERT_EQ(CurrentLeague.kind, kPlayByMailLeague);
        for (int side = 0; side < 2; ++side) {
            Script("SelectLeagueTeamBox", {DialogAction::click(120), DialogAction::click(150)});
        }
        platform::ChooseMenuCommand(1810);
    }

    static void PlayToTheRoundsEnd() {
        Script("SeriesSummaryBox", {DialogAction::click(150)});
        Script("LeagueSummaryBox", {DialogAction::click(150)});
        RunChainUnattended();
        EXPECT_TRUE(Headless().scriptFaults.empty());
    }
};

// The career Tests of the players of each XI of the series' first Test.
std::vector<int> XITests() {
    std::vector<int> tests;
    for (int side = 0; side < 2; ++side) {
        const SquadStructure& squad = SquadTable[CurrentSeries.squad[side]];
        for (int position = 0; position < 11; ++position) {
            const int player = squad.players[CurrentSeries.tests[0].xi[position][side]];
            tests.push_back(player * 100 + PlayerTable[player].career.batting.tests);
        }
    }
    return tests;
}

TEST_F(EditorsInPlay, ATestOfAPlayByMailLeagueKeepsItsPlayersAndGroundAndEndsAsItWould) {
    BeginFirstFixture();
    PlayToTheRoundsEnd();
    const auto uninterrupted = std::make_unique<TestStructure>(CurrentSeries.tests[0]);
    const std::vector<int> uninterruptedTests = XITests();

    ResetProgramState();
    Headless().reset();
    SetUp();
    BeginFirstFixture();
    ASSERT_TRUE(RunChainUntil(InTheMiddleOfTheTest));
    for (const int editor : {1901, 1902, 1903}) {
        EXPECT_FALSE(platform::IsMenuItemGreyed(editor)) << editor;
    }
    // The home side's opener has never played a Test before this one.
    const SquadStructure& home = SquadTable[CurrentSeries.squad[0]];
    const auto opener = std::uint16_t(home.players[CurrentTest->xi[0][0]]);
    ASSERT_EQ(PlayerTable[opener].career.batting.tests, 0);
    const auto ground = CurrentTest->ground;
    Script("EditPlayerBox", {DialogAction::click(150), DialogAction::click(151)});
    EXPECT_EQ(RunEditPlayerBox(EditMode::Delete, opener), kEditCancelled);
    Script("EditGroundBox", {DialogAction::click(150), DialogAction::click(151)});
    EXPECT_EQ(RunEditGroundBox(EditMode::Delete, ground), kEditCancelled);
    for (int added = 0; added < 3; ++added) {
        Script("EditPlayerBox", {DialogAction::type(201, "Newman"), DialogAction::click(224),
                                 DialogAction::click(150)});
        EXPECT_EQ(RunEditPlayerBox(EditMode::Add, 65535), kEditChanged);
        Script("EditGroundBox", {DialogAction::type(200, "New Oval"), DialogAction::click(150)});
        EXPECT_EQ(RunEditGroundBox(EditMode::Add, 65535), kEditChanged);
    }
    PlayToTheRoundsEnd();
    const TestStructure& played = CurrentSeries.tests[0];
    EXPECT_STREQ(played.status, uninterrupted->status);
    EXPECT_EQ(std::memcmp(played.innings, uninterrupted->innings, sizeof played.innings), 0);
    EXPECT_EQ(XITests(), uninterruptedTests);
}

} // namespace
