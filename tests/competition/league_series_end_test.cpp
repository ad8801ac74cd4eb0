// The end of a league fixture: its series kept in the league's grid, the summary and table shown
// only when someone watched, the next fixture started or waiting, the round's fixtures after the
// last pairing of a play-by-mail round, and a replay asked for at the end played before the next
// fixture is installed.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "competition/series_end.h"
#include "competition/state.h"
#include "data/folders.h"
#include "data/series_copies.h"
#include "data/state.h"
#include "data/text_field.h"
#include "engine/match_flow.h"
#include "engine/match_messages.h"
#include "platform/menu.h"
#include "platform/message_queue.h"
#include "platform/windows.h"
#include "shell/menu_commands.h"
#include "shell/series_runner.h"
#include "shell/series_steps.h"
#include "shell/state.h"
#include "tests/engine/starter_series_fixture.h"
#include "tests/support/headless.h"

namespace {

using platform::DialogAction;

void Script(const char* box, std::vector<DialogAction> actions) {
    Headless().dialogScripts.push_back({box, std::move(actions)});
}

// A league of the starter database's first two squads, its first fixture (squad 0 at home to
// squad 1, a series of one Test) just played.
class LeagueSeriesEnd : public StarterSeries {
  protected:
    void SetUp() override {
        SetUpSeries(0, 1, 1, 23);
        ASSERT_TRUE(StoreSeriesTeams());
        OpenUnattendedMainWindow();
        InstallMainMenu();
        Options.gameBits &= std::uint16_t(~kAutoStartNextSeries);
        InitLeagueStructure(CurrentLeague);
        CurrentLeague.kind = 1;
        CurrentLeague.squadCount = 2;
        for (int slot = 0; slot < 2; ++slot) {
            CurrentLeague.squad[slot] = std::int16_t(slot);
            CurrentLeague.controller[slot] = kComputerCaptain;
        }
        CurrentLeague.fixtures[0][0] = {0, 1};
        CurrentLeague.fixtures[1][0] = {1, 0};
        LeagueComplete = 0;
        platform::EnableMenuItem(1800, false);
        Current.testIndex = 0;
        PlaySeriesUnattended();
        Headless().shownDialogs.clear();
        Headless().shownBoxes.clear();
        // The series end the chain posted is taken by the tests themselves.
        platform::ResetMessageQueue();
        InstallSeriesSteps();
    }

    static bool Queued(std::uint32_t message) { return IsMainWindowMessageQueued(message); }
};

TEST_F(LeagueSeriesEnd, AFixtureNobodyWatchedIsKeptAndTheNextWaitsWithNothingShown) {
    EndSeries();
    EXPECT_TRUE(Headless().shownDialogs.empty());
    EXPECT_EQ(std::memcmp(&LeagueSeriesGrid[1], &CurrentSeries, sizeof CurrentSeries), 0);
    EXPECT_EQ(CurrentLeague.results[0][1].seriesIndex, 1);
    EXPECT_EQ(CurrentLeague.results[0][1].tests, 1);
    EXPECT_FALSE(platform::IsMenuItemGreyed(1810));
    EXPECT_FALSE(Queued(WM_STARTSERIES));
    // Play next League Series starts the next fixture.
    platform::ChooseMenuCommand(1810);
    platform::DeliverOneMessage(); // the command, which posts the next fixture's start
    platform::DeliverOneMessage();
    EXPECT_EQ(CurrentSeries.squad[0], 1);
    EXPECT_EQ(CurrentLeague.round, 1);
    EXPECT_TRUE(Queued(WM_STARTTEST));
}

TEST_F(LeagueSeriesEnd, WithTheAutomaticStartTheNextFixtureIsPosted) {
    Options.gameBits |= kAutoStartNextSeries;
    EndSeries();
    EXPECT_TRUE(Queued(WM_STARTSERIES));
    EXPECT_TRUE(Headless().shownDialogs.empty());
}

TEST_F(LeagueSeriesEnd, AWatchedFixtureShowsItsSummaryAndTheTable) {
    Options.gameBits |= kWatchComputerSeries;
    Script("SeriesSummaryBox", {DialogAction::click(150)});
    Script("LeagueTableBox", {DialogAction::click(150)});
    EndSeries();
    EXPECT_TRUE(Headless().scriptFaults.empty());
    EXPECT_EQ(Headless().shownDialogs,
              (std::vector<std::string>{"SeriesSummaryBox", "LeagueTableBox"}));
}

TEST_F(LeagueSeriesEnd, APlayByMailRoundEndsWithItsFixtures) {
    CurrentLeague.kind = kPlayByMailLeague;
    CurrentLeague.squadCount = 4;
    CurrentLeague.squad[2] = 2;
    CurrentLeague.squad[3] = 3;
    CurrentLeague.fixtures[0][1] = {2, 3};
    for (const int pairing : {0, 1}) {
        SCOPED_TRACE(pairing);
        CurrentLeague.pairing = std::int16_t(pairing);
        Headless().shownDialogs.clear();
        Script("SeriesSummaryBox", {DialogAction::click(150)});
        if (pairing == 1) {
            Script("LeagueSummaryBox", {DialogAction::click(150)});
        }
        EndSeries();
        EXPECT_TRUE(Headless().scriptFaults.empty());
        EXPECT_EQ(Headless().shownDialogs.size(), std::size_t(pairing + 1));
        // The position is kept once the round is over.
        EXPECT_EQ(GetSavedPositionPath(nullptr), pairing == 1);
        EXPECT_FALSE(platform::IsMenuItemGreyed(1810));
        EXPECT_TRUE(platform::IsMenuItemGreyed(1201));
    }
    EXPECT_EQ(std::memcmp(&LeagueSeriesGrid[23], &CurrentSeries, sizeof CurrentSeries), 0);
}

// A replay asked for in the summary at a fixture's end is played first; the league then goes on
// from where it stood.
TEST_F(LeagueSeriesEnd, AReplayAskedForAtTheEndIsNotOverwrittenByTheNextFixture) {
    Options.gameBits |= kWatchComputerSeries | kAutoStartNextSeries;
    const auto finished = std::make_unique<SeriesStructure>(CurrentSeries);
    Script("SeriesSummaryBox", {DialogAction::click(900)});
    Script("LeagueTableBox", {DialogAction::click(150)});
    EndSeries();
    EXPECT_NE(ReplayState, 0);
    EXPECT_TRUE(Queued(WM_REPLAYTEST));
    EXPECT_FALSE(Queued(WM_STARTSERIES));
    EXPECT_EQ(std::memcmp(&LeagueSeriesGrid[1], finished.get(), sizeof CurrentSeries), 0);

    Options.gameBits &= std::uint16_t(~kWatchComputerSeries);
    Script("NewTestBox", {DialogAction::click(150)});
    Script("ConditionsBox", {DialogAction::click(150)});
    Headless().onMessageBox = nullptr;
    RunChainUnattended();
    EXPECT_EQ(ReplayState, 0);
    EXPECT_EQ(CurrentSeries.squad[0], 0);
    EXPECT_EQ(CurrentLeague.round, 0);
    EXPECT_EQ(std::string(TextOfField(CurrentSeries.tests[0].status)),
              std::string(TextOfField(finished->tests[0].status)));
    EXPECT_FALSE(platform::IsMenuItemGreyed(1810));
    platform::ChooseMenuCommand(1810);
    platform::DeliverOneMessage(); // the command, which posts the next fixture's start
    platform::DeliverOneMessage();
    EXPECT_EQ(CurrentSeries.squad[0], 1);
    EXPECT_EQ(CurrentLeague.round, 1);
}

} // namespace
