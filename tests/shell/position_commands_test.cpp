// Read Data and Write Data through the menu: the menu a resumed position leaves, a position that
// cannot be read changing nothing, the logs reopened only as bare files, and no Write Data while
// a Test is replayed.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "competition/state.h"
#include "data/folders.h"
#include "data/position_file.h"
#include "data/state.h"
#include "data/text_field.h"
#include "engine/match_flow.h"
#include "engine/match_messages.h"
#include "engine/state.h"
#include "platform/menu.h"
#include "platform/message_queue.h"
#include "shell/menu_commands.h"
#include "shell/program_state.h"
#include "shell/series_runner.h"
#include "shell/state.h"
#include "tests/engine/starter_series_fixture.h"
#include "tests/support/headless.h"

namespace {

using platform::MenuItemState;

// The items whose states a resumed position sets and that the menu offers today.
constexpr int kWatchedItems[] = {1001, 1002, 1201, 1220, 1202, 1203, 1204, 1205,
                                 1206, 1301, 1302, 1306, 1309, 2000, 2001, 2002};

// The states come in the order of kWatchedItems, so two results can be compared as a whole to see
// whether the menu changed.
std::vector<MenuItemState> ItemStates() {
    std::vector<MenuItemState> states;
    for (const int item : kWatchedItems) {
        states.push_back(platform::MenuItemStateOf(item));
    }
    return states;
}

// The command chosen from the menu, as the main window takes it.
void ChooseCommand(int command) {
    // Choosing an item queues its command and one delivery carries it out. Exactly one message is
    // taken, so whatever the command itself posts stays queued for the tests to count.
    platform::ChooseMenuCommand(command);
    platform::DeliverOneMessage();
}

// A Test of the series in play, its first innings begun.
void PutTestInPlay(int record) {
    // The parts are set together because a position is judged by them: the Test's own record, the
    // current Test, and a time of day other than 0. No winner is set, so the Test counts as
    // unfinished.
    CurrentSeries.tests[record].ground = CurrentSeries.testGround[record];
    SetTextField(CurrentSeries.tests[record].status, "In progress.");
    Current.testIndex = std::uint16_t(record);
    Current.timeOfDay = 1120;
    CurrentSeries.tests[record].innings[0].state = kInningsInProgress;
}

// Starts each test with a series set up, the menu installed and no Test begun. The tests arrange a
// position, save it, and check what choosing Read Data leaves in the menu, the queue and the
// shared state.
class PositionCommands : public StarterSeries {
  protected:
    void SetUp() override {
        SetUpSeries(1, 4, 3, 11);
        OpenUnattendedMainWindow();
        InstallMainMenu();
        InitCurrentStructure(Current, Options.oversPerDay);
        InitToolbar(ToolbarButtons);
        Current.testIndex = 0;
        Current.timeOfDay = 0;
    }

    // Saves the position and chooses Read Data as a user would after a new start.
    void SaveAndReadBack() {
        ASSERT_EQ(SaveCurrentPosition(0), 1);
        // Both structures are wiped after saving, so what a test finds in them afterwards must
        // have come from the file and not from before.
        InitSeriesStructure(CurrentSeries);
        InitCurrentStructure(Current, 90);
        // Emptied so that the messages counted later are those posted by reading the position.
        platform::ResetMessageQueue();
        // A greyed item queues no command, so Read Data has to be enabled before it can be chosen.
        platform::EnableMenuItem(1001, true);
        ChooseCommand(1001);
    }
};

// Each case saves one kind of position and reads it back. A Test still in play is resumed by a
// posted WM_OVERREADY; between Tests and after the series nothing is posted.
TEST_F(PositionCommands, AResumedPositionLeavesTheMenuForWhatWasInPlay) {
    struct Case {
        const char* name;
        void (*arrange)();
        // The two lists need not name every item: the first case, for example, says nothing about
        // 1302 and 1309.
        std::vector<int> enabled;
        std::vector<int> greyed;
        std::uint32_t posted; // 0 for nothing
    };
    const Case cases[] = {
        {"a Test in play",
         [] { PutTestInPlay(0); },
         {1002, 1205},
         {1001, 1201, 1220, 1202, 1203, 1204, 1206, 1301, 1306, 2000, 2001, 2002},
         WM_OVERREADY},
        {"between two Tests",
         [] {
             // The first Test has a winner and the current index has moved on to 1 with the time
             // of day at 0. This is the one case in which 1206 is enabled.
             PutTestInPlay(0);
             CurrentSeries.tests[0].winner = 1;
             Current.testIndex = 1;
             Current.timeOfDay = 0;
         },
         {1002, 1205, 1206},
         {1001, 1201, 1220, 1202, 1203, 2000, 2001, 2002},
         0},
        {"a finished series",
         [] {
             // The last Test keeps its status and time of day from play, and only the winner says
             // that it is over. Winner 0 is a result like any other, not the mark of an undecided
             // Test.
             PutTestInPlay(2);
             CurrentSeries.tests[2].winner = 0;
         },
         {1002, 1205},
         {1001, 1201, 1206, 2000, 2002},
         0},
        {"a watched second Test with the batting aggression free",
         [] {
             // Only toolbar button 0 is made normal. Item 1301 is then enabled while 1302 stays
             // greyed.
             PutTestInPlay(1);
             Options.gameBits |= kWatchComputerSeries;
             ToolbarButtons.buttons[0].state = kButtonNormal;
         },
         {1002, 1205, 1202, 1203, 1204, 1301, 1306, 1309},
         {1001, 1201, 1302, 2000},
         WM_OVERREADY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one test, so everything is set back and SetUp is called by hand.
        // Otherwise messages, menu states and the series of the case before would be carried over.
        ResetProgramState();
        Headless().reset();
        SetUp();
        c.arrange();
        SaveAndReadBack();
        for (const int item : c.enabled) {
            EXPECT_EQ(platform::MenuItemStateOf(item), MenuItemState::Enabled) << item;
        }
        for (const int item : c.greyed) {
            EXPECT_EQ(platform::MenuItemStateOf(item), MenuItemState::Greyed) << item;
        }
        // The count is checked as well as the message, so that a second message posted beside it
        // fails too.
        EXPECT_EQ(platform::QueuedMessageCount(), c.posted != 0 ? 1 : 0);
        if (c.posted != 0) {
            EXPECT_TRUE(IsMainWindowMessageQueued(c.posted));
        }
        // No league is running in these positions, so the league counts as complete; a saved
        // league leaves 0 here instead.
        EXPECT_EQ(LeagueComplete, 1);
        EXPECT_TRUE(Headless().shownBoxes.empty());
        // Options is shared by the whole program, so the bit set by the last case is taken out
        // again.
        Options.gameBits &= ~kWatchComputerSeries;
    }
}

// Both sides are saved as replayed sides and must come back captained by the computer, with
// ReplayState at 0. The Test then goes on as ordinary play from where it stood.
TEST_F(PositionCommands, APositionSavedInAReplayGoesOnWithoutOne) {
    PutTestInPlay(0);
    CurrentSeries.sideControl[0] = kReplayedSide;
    CurrentSeries.sideControl[1] = kReplayedSide;
    SaveAndReadBack();
    EXPECT_EQ(CurrentSeries.sideControl[0], kComputerCaptain);
    EXPECT_EQ(CurrentSeries.sideControl[1], kComputerCaptain);
    EXPECT_EQ(ReplayState, 0);
    EXPECT_FALSE(IsInteractivePlay());
    EXPECT_TRUE(IsMainWindowMessageQueued(WM_OVERREADY));
}

TEST_F(PositionCommands, APositionInALeagueKeepsTheLeagueRunning) {
    PutTestInPlay(0);
    // With a league in the saved position, LeagueComplete comes back as 0 and 2001 stays greyed.
    CurrentLeague.kind = 3;
    CurrentLeague.squadCount = 2;
    SaveAndReadBack();
    EXPECT_EQ(LeagueComplete, 0);
    EXPECT_EQ(platform::MenuItemStateOf(2001), MenuItemState::Greyed);
    EXPECT_EQ(CurrentLeague.kind, 3);
}

TEST_F(PositionCommands, APositionThatCannotBeReadChangesNothing) {
    PutTestInPlay(0);
    ASSERT_EQ(SaveCurrentPosition(0), 1);
    std::filesystem::path position;
    GetSavedPositionPath(&position);
    const std::string file = ReadFileBytes(position);
    // The last 10 bytes are cut off, so the file exists and begins properly but is too short to be
    // read whole.
    WriteFileBytes(position, file.substr(0, file.size() - 10));
    // The opposite of what a successful read leaves, which is LeagueComplete 1 and ReplayState 0.
    // If the read set either one before finding the file too short, the checks below would show
    // it.
    LeagueComplete = 0;
    ReplayState = 1;
    platform::EnableMenuItem(1001, true);
    const auto series = std::make_unique<SeriesStructure>(CurrentSeries);
    const CurrentStructure current = Current;
    // Taken after 1001 is enabled, so the copy matches the menu as it stands just before the
    // command.
    const std::vector<MenuItemState> states = ItemStates();

    ChooseCommand(1001);
    ASSERT_EQ(Headless().shownBoxes.size(), 1u);
    EXPECT_EQ(Headless().shownBoxes[0].title, "Loading Error");
    EXPECT_EQ(ItemStates(), states);
    EXPECT_EQ(platform::QueuedMessageCount(), 0);
    EXPECT_EQ(LeagueComplete, 0);
    EXPECT_EQ(ReplayState, 1);
    EXPECT_EQ(std::memcmp(&CurrentSeries, series.get(), sizeof CurrentSeries), 0);
    EXPECT_EQ(std::memcmp(&Current, &current, sizeof Current), 0);
    EXPECT_EQ(Headless().cursorShapes.back(), platform::CursorShape::Arrow);
}

// The logs named in the position are taken up again only as plain files beside the database.
TEST_F(PositionCommands, TheLogsGoOnOnlyInPlainFilesBesideTheDatabase) {
    PutTestInPlay(0);
    CurrentSeries.ballByBallWanted = 1;
    CurrentSeries.commentaryWanted = 1;
    SetTextField(CurrentSeries.ballByBallNames[0], "BBB-0003.TXT");
    SetTextField(CurrentSeries.commentaryNames[0], "COMM0003.TXT");
    WriteFileBytes(folder / "elsewhere.txt", "not a log\n");
    // The name in the position is right and its target can be opened, but it is a link. It has to
    // be refused, and the file it points to must keep its contents.
    std::filesystem::create_symlink(folder / "elsewhere.txt", folder / "BBB-0003.TXT");
    WriteFileBytes(folder / "comm0003.txt", "Day 1: Morning session\n");
    // A log this run still has open is ended first.
    CommentaryFile = std::fopen((folder / "COMM0001.TXT").c_str(), "w");

    SaveAndReadBack();
    EXPECT_NE(CommentaryFile, nullptr);
    // The log left open gets a closing line of its own before the position's log takes its place
    // in CommentaryFile.
    EXPECT_EQ(ReadFileBytes(folder / "COMM0001.TXT"), "Abandonned Current Position\n");
    // One box for the refused ball by ball log. The commentary and the resumed play are not held
    // up by it.
    ASSERT_EQ(Headless().shownBoxes.size(), 1u);
    EXPECT_EQ(Headless().shownBoxes[0].text, "Unable to open Ball by Ball Test file.");
    EXPECT_EQ(Headless().shownBoxes[0].icon, platform::MessageIcon::Warning);
    EXPECT_EQ(ReadFileBytes(folder / "elsewhere.txt"), "not a log\n");
    // The commentary found whatever the case of its name.
    EXPECT_EQ(ReadFileBytes(folder / "comm0003.txt"),
              "Day 1: Morning session\n\nContinuing from saved Position\n");
    EXPECT_TRUE(IsMainWindowMessageQueued(WM_OVERREADY));
}

TEST_F(PositionCommands, AWriteThatFailsSaysSoAndMarksNothingInTheScorecard) {
    PutTestInPlay(0);
    std::filesystem::path position;
    GetSavedPositionPath(&position);
    // A directory in the place of the file makes creating the file fail.
    std::filesystem::create_directory(position);
    BallByBallFile = std::fopen((folder / "BBB-0001.TXT").c_str(), "w");
    platform::EnableMenuItem(1002, true);
    ChooseCommand(1002);
    ASSERT_EQ(Headless().shownBoxes.size(), 1u);
    EXPECT_EQ(Headless().shownBoxes[0].text, "Unable to create Saved Data file.");
    EXPECT_EQ(ReadFileBytes(folder / "BBB-0001.TXT"), "");
    EXPECT_EQ(Headless().cursorShapes.back(), platform::CursorShape::Arrow);
}

TEST_F(PositionCommands, WriteDataIsGreyedWhileATestIsReplayed) {
    // Plays the series first, so that there is a recorded Test to replay.
    PlaySeriesUnattended();
    // Enabled by hand, so that finding it greyed later can only be the work of the replay.
    platform::EnableMenuItem(1002, true);
    PostMainWindowMessage(WM_REPLAYTEST, 0);
    ASSERT_TRUE(platform::DeliverOneMessage());
    // Delivers messages until 30 balls are bowled. When the queue is empty and play waits for a
    // click, WM_CONTINUEPLAY stands in for it; an empty queue without such a wait ends the loop,
    // which would otherwise never finish.
    while (CurrentInnings->balls < 30) {
        if (platform::DeliverOneMessage()) {
            continue;
        }
        if (WaitingForClick != 1) {
            break;
        }
        PostMainWindowMessage(WM_CONTINUEPLAY, 0);
    }
    ASSERT_GE(CurrentInnings->balls, 30);
    EXPECT_EQ(platform::MenuItemStateOf(1002), MenuItemState::Greyed);
    const int queued = platform::QueuedMessageCount();
    platform::ChooseMenuCommand(1002);
    // Choosing the greyed item queues nothing, so no position is written and none is found below.
    EXPECT_EQ(platform::QueuedMessageCount(), queued);
    EXPECT_FALSE(GetSavedPositionPath(nullptr));
}

} // namespace
