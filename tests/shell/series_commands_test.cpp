// The Series menu's commands: when Play next Series Test starts a Test or a new series, and the
// Results command's summary with the replay it starts and the series it puts back.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "competition/state.h"
#include "data/series_copies.h"
#include "data/state.h"
#include "data/tables.h"
#include "data/text_field.h"
#include "engine/match_messages.h"
#include "platform/controls.h"
#include "platform/message_queue.h"
#include "platform/windows.h"
#include "shell/menu_commands.h"
#include "shell/series_runner.h"
#include "shell/series_steps.h"
#include "tests/engine/posted_messages.h"
#include "tests/engine/starter_series_fixture.h"
#include "tests/support/headless.h"

namespace {

using platform::DialogAction;
using platform::Message;

// Sends Series menu commands through DispatchMenuCommand and checks the messages they post, the
// boxes they open and the series they leave behind. For the play-next commands, a table pairs
// situations, each a function that sets the shared series globals, with the messages that should
// then be on the main window's queue. The window has to exist before a situation runs, because two
// of them post to it themselves. The Results tests start from a series already played, answer the
// summary from scripts and compare the live structures byte for byte with copies taken beforehand.
struct PlayNextCase {
    const char* name;
    std::function<void()> situation;
    std::vector<Message> posted;
};

// A series of three whose second Test is due.
void SecondTestDue() {
    InitSeriesStructure(CurrentSeries);
    CurrentSeries.sideControl[0] = kComputerCaptain;
    CurrentSeries.sideControl[1] = kHumanCaptain;
    CurrentSeries.testCount = 3;
    // A winner and a toss mark the first Test as over, while the second and third stay as the
    // reset left them. The cases below change one thing at a time from here.
    CurrentSeries.tests[0].winner = 1;
    CurrentSeries.tests[0].tossWinner = 0;
    Current.testIndex = 1;
    // Zero means that no Test is in play; the case with 1130 shows what another time does.
    Current.timeOfDay = 0;
}

TEST(PlayNextSeriesTest, StartsThePendingTestOrANewSeriesOnceNoneIsLeft) {
    const Message newSeries{WM_STARTSERIES, 0, 0};
    // The expected list is the whole queue, including what the situation posted itself. Where a
    // replay or a Test was already asked for, that one message alone means that the command added
    // nothing.
    const PlayNextCase cases[] = {
        {"the second Test is due", SecondTestDue, {{WM_STARTTEST, 1, 0}}},
        {"no series", [] { InitSeriesStructure(CurrentSeries); }, {newSeries}},
        {"the last Test has a winner",
         [] {
             SecondTestDue();
             // A winner, a ground or a toss on the last Test is each enough by itself to count the
             // series as used up, even though the Test index still says 1.
             CurrentSeries.tests[2].winner = 0;
         },
         {newSeries}},
        {"the last Test has begun",
         [] {
             SecondTestDue();
             CurrentSeries.tests[2].ground = 4;
         },
         {newSeries}},
        {"the last Test was tossed",
         [] {
             SecondTestDue();
             CurrentSeries.tests[2].tossWinner = 1;
         },
         {newSeries}},
        {"a pending one-off Test is record 0 whatever its number",
         [] {
             InitSeriesStructure(CurrentSeries);
             CurrentSeries.testCount = 1;
             CurrentSeries.oneOffTestNumber = 3;
             // The index equals the one-off number, 3, but a one-off series has a single record,
             // so the message must carry 0.
             Current.testIndex = 3;
         },
         {{WM_STARTTEST, 0, 0}}},
        {"no Test index",
         [] {
             SecondTestDue();
             // 65535 is the index when no Test is due. The command then does nothing at all; it
             // does not fall back to a new series.
             Current.testIndex = 65535;
         },
         {}},
        {"a play-by-mail league plays its next fixture",
         [] {
             SecondTestDue();
             // The second Test is still due here, so the league kind has to be looked at before
             // the pending Test.
             CurrentLeague.kind = 255;
         },
         {newSeries}},
        {"a Test being played",
         [] {
             SecondTestDue();
             Current.timeOfDay = 1130;
         },
         {}},
        {"a replay asked for",
         [] {
             SecondTestDue();
             platform::PostWindowMessage(platform::MainWindow(), {WM_REPLAYTEST, 0, 0});
         },
         {{WM_REPLAYTEST, 0, 0}}},
        {"a Test already asked for",
         [] {
             SecondTestDue();
             platform::PostWindowMessage(platform::MainWindow(), {WM_STARTTEST, 1, 0});
         },
         {{WM_STARTTEST, 1, 0}}},
    };
    // Two menu commands share this behaviour, so each goes through the whole table.
    for (const int command : {1206, 1210}) {
        for (const PlayNextCase& c : cases) {
            SCOPED_TRACE(testing::Message() << command << ": " << c.name);
            CreateRecordingMainWindow();
            // Set back before the situation runs, because the play-by-mail case leaves 255 in this
            // global and the next case would inherit it.
            CurrentLeague.kind = 0;
            c.situation();
            DispatchMenuCommand(command, 0);
            const std::vector<Message> posted = PostedMessages();
            // Stops before the loop indexes two lists of different lengths.
            ASSERT_EQ(posted.size(), c.posted.size());
            for (std::size_t i = 0; i < posted.size(); ++i) {
                EXPECT_EQ(posted[i].number, c.posted[i].number);
                EXPECT_EQ(posted[i].wParam, c.posted[i].wParam);
            }
            // Drops the window and its queue, so a message posted in one case is not counted in
            // the next.
            Headless().reset();
        }
    }
}

// Leaves a finished series behind for each test. The main window is opened before the series is
// played, since play runs through that window's messages.
class ResultsCommand : public StarterSeries {
  protected:
    void SetUp() override {
        SetUpSeries(0, 1, 2, 5);
        ASSERT_TRUE(StoreSeriesTeams());
        OpenUnattendedMainWindow();
        Current.testIndex = 0;
        PlaySeriesUnattended();
    }
};

TEST_F(ResultsCommand, AReplayAskedForInTheSummaryIsPostedWithTheSeriesSavedAside) {
    // Replay buttons are numbered from 900 by Test, so 901 asks for the second one.
    Headless().dialogScripts.push_back({"SeriesSummaryBox", {DialogAction::click(901)}});
    const auto series = std::make_unique<SeriesStructure>(CurrentSeries);
    DispatchMenuCommand(1205, 0);
    // The message chain is not run in this test, so the state is seen after the request and before
    // the replay has changed anything.
    EXPECT_EQ(ReplayState, 1);
    EXPECT_EQ(std::memcmp(&SavedSeries, series.get(), sizeof SavedSeries), 0);
    EXPECT_EQ(std::memcmp(&SavedCurrent, &Current, sizeof Current), 0);
    EXPECT_EQ(SavedTest, CurrentTest);
    EXPECT_TRUE(platform::IsMessageQueued(platform::MainWindow(), WM_REPLAYTEST));
}

TEST_F(ResultsCommand, ALeagueFixturesSummaryClosedWithoutAReplayLeavesTheLiveSeriesAsItWas) {
    ASSERT_NE(LeagueSeriesGrid, nullptr);
    // The command takes the grid index plus one: 13 below opens entry 12, and 0 stands for the
    // live series.
    LeagueSeriesGrid[12] = CurrentSeries;
    // The new name goes into the grid entry alone, so the caption shows which of the two series
    // the summary was given.
    SetTextField(LeagueSeriesGrid[12].squadCopy[0].name, "Fixture Home");
    // Makes the live series differ from the fixture, and the next line puts it in the middle of a
    // day, so a live state that was not put back would fail the comparisons.
    CurrentSeries.testCount = 1;
    Current.timeOfDay = 1215;
    const auto series = std::make_unique<SeriesStructure>(CurrentSeries);
    const CurrentStructure state = Current;
    Headless().dialogScripts.push_back(
        {"SeriesSummaryBox",
         {DialogAction::look([](platform::WindowId box) {
              // A result of 0 from rfind with start 0 means that the caption begins with this
              // text.
              EXPECT_EQ(platform::WindowText(box).rfind("Fixture Home vs ", 0), 0u);
          }),
          DialogAction::click(150)}});
    DispatchMenuCommand(1205, 13);
    EXPECT_TRUE(Headless().scriptFaults.empty());
    EXPECT_EQ(std::memcmp(&CurrentSeries, series.get(), sizeof CurrentSeries), 0);
    EXPECT_EQ(std::memcmp(&Current, &state, sizeof Current), 0);
    EXPECT_EQ(ReplayState, 0);
}

// A series shown from its own copies, as an archive of another database is, whose squad and
// ground indices name other records of this database: its replay plays on its working copies,
// with its own squads and ground, and gives the Test that was played; its end puts the series
// back.
TEST_F(ResultsCommand, ASeriesShownFromItsOwnCopiesIsReplayedOnThem) {
    InstallSeriesSteps();
    CurrentSeries.squad[0] = 7;
    CurrentSeries.squad[1] = 8;
    // Moves to the next ground and wraps at 20, so 19 becomes 0 and the index stays in range.
    CurrentSeries.testGround[0] = std::uint8_t((CurrentSeries.testGround[0] + 1) % 20);
    Current.useSeriesCopies = 1;
    const auto series = std::make_unique<SeriesStructure>(CurrentSeries);
    const std::string home(TextOfField(series->squadCopy[0].name));
    const std::string away(TextOfField(series->squadCopy[1].name));
    // The test depends on this: if the copy and squad 7 had the same name, the box could not show
    // which one the replay used.
    ASSERT_NE(home, TextOfField(SquadTable[7].name));
    const std::string title = "1st Test - " + std::string(TextOfField(series->groundCopy[0].name));
    // Four boxes follow one another: the summary that asks for the replay, the two that start the
    // Test, and the summary again once it has been played.
    Headless().dialogScripts.push_back({"SeriesSummaryBox", {DialogAction::click(910)}});
    Headless().dialogScripts.push_back({"NewTestBox",
                                        {DialogAction::look([&](platform::WindowId box) {
                                             EXPECT_EQ(platform::WindowText(box), title);
                                             EXPECT_EQ(platform::ControlText(box, 101), home);
                                             EXPECT_EQ(platform::ControlText(box, 103), away);
                                         }),
                                         DialogAction::click(150)}});
    Headless().dialogScripts.push_back({"ConditionsBox", {DialogAction::click(150)}});
    Headless().dialogScripts.push_back(
        {"SeriesSummaryBox",
         {DialogAction::look([&series](platform::WindowId) {
              // This look runs after the replayed Test and before the series is put back, so
              // CurrentSeries still holds the replay's innings and series the original ones.
              const TestStructure& replayed = CurrentSeries.tests[0];
              const TestStructure& played = series->tests[0];
              EXPECT_EQ(std::memcmp(replayed.innings, played.innings, sizeof played.innings), 0);
          }),
          DialogAction::click(150)}});
    DispatchMenuCommand(1205, 0);
    // The command has just posted its request; running the chain is what plays the Test and brings
    // up the second summary.
    RunChainUnattended();
    EXPECT_TRUE(Headless().scriptFaults.empty());
    EXPECT_TRUE(Headless().dialogScripts.empty());
    EXPECT_EQ(std::memcmp(&CurrentSeries, series.get(), sizeof CurrentSeries), 0);
}

} // namespace
