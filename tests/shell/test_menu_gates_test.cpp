// The Test menu's commands and their keys in a Test on the starter database: each runs only while
// its toolbar button and menu item allow it, Next Over only while a Test is played or replayed,
// and keys only while no box is open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/series_record.h"
#include "data/state.h"
#include "engine/innings_set_up.h"
#include "engine/match_messages.h"
#include "engine/state.h"
#include "engine/test_access.h"
#include "engine/test_commands.h"
#include "engine/test_start.h"
#include "engine/toss.h"
#include "platform/menu.h"
#include "platform/message_queue.h"
#include "platform/windows.h"
#include "shell/main_window.h"
#include "shell/menu_commands.h"
#include "tests/engine/starter_series_fixture.h"
#include "tests/support/headless.h"

namespace {

using platform::DialogAction;

// Brings a Test on the starter database to its first innings, then tries the Test menu's commands
// by dispatch and by key and compares what came of them. The main window passes command messages
// to ZovuridProc and only notes the numbers of the others, while the headless back end records
// dialogs and message boxes. Happened runs the queue, turns these records into one list of names
// and clears them, so each check sees only what came after the last. The constant marks a command
// that has no toolbar button.
constexpr int kNoButton = -1;

class TestMenuGates : public StarterSeries {
  protected:
    void SetUp() override {
        SetUpSeries(0, 3, 1, 41);
        // The window already in place goes first, so that the one with the recording handler
        // becomes the main window.
        platform::DestroyWindow(platform::MainWindow());
        // The window carries out commands and keeps every other message to be looked at.
        platform::CreateMainWindow({"Quillmont",
                                    {0, 0, 640, 480},
                                    {0, 128, 0},
                                    "",
                                    [this](platform::WindowId window, const platform::Message& m) {
                                        // Key presses arrive as command messages and must reach
                                        // the real handler. Messages of play such as
                                        // WM_CONTINUEPLAY are noted and not carried out, so the
                                        // Test stands still between checks.
                                        if (m.number == platform::kCommandMessage) {
                                            ZovuridProc(window, m);
                                        } else {
                                            received.push_back(m.number);
                                        }
                                    }});
        InstallMainMenu();
        StartTest(0);
        Current.weather = 0;
        PlayToss();
        BeginInnings(0);
        // Drops what the start, the toss and the innings posted, so that a test's first delivery
        // holds only its own messages.
        platform::ResetMessageQueue();
        // A time at which Next Over goes on; at 700 it would not, as a later test checks.
        Current.timeOfDay = 1100;
        OpenAllCommands();
        Forget();
    }

    static void OpenAllCommands() {
        for (int button = kBattingButton; button <= kNextOverButton; ++button) {
            // Buttons 0 to 5 belong to commands 1301 to 1306. Next Over is button 6 but command
            // 1308, because 1307 lies between and has no button of its own; hence the extra 1.
            SetTestCommand(button, 1301 + button + (button == kNextOverButton ? 1 : 0), true);
        }
        // The loop does not reach the items 1307 and 1309, so they are enabled directly.
        platform::EnableMenuItem(1307, true);
        platform::EnableMenuItem(1309, true);
    }

    // Clears the records only. Messages still in the queue stay there, which is why Happened
    // delivers them before it reads.
    void Forget() {
        received.clear();
        Headless().shownDialogs.clear();
        Headless().shownBoxes.clear();
        Headless().scriptFaults.clear();
    }

    // What the last steps showed and posted: the dialogs by template, the message boxes by
    // title, and the messages of play that reached the main window.
    std::vector<std::string> Happened() {
        Headless().runUntilIdle();
        // The list is grouped by kind, with dialogs first, then boxes, messages and script faults.
        // An expected list therefore says what happened but not in which order across the kinds.
        std::vector<std::string> happened = Headless().shownDialogs;
        for (const platform::MessageBoxRequest& box : Headless().shownBoxes) {
            happened.push_back("box " + box.title);
        }
        for (const std::uint32_t number : received) {
            happened.push_back(number == WM_ENDINNINGS     ? "WM_ENDINNINGS"
                               : number == WM_CONTINUEPLAY ? "WM_CONTINUEPLAY"
                                                           : std::to_string(number));
        }
        // A script fault joins the list, so it breaks the comparison with an expected list without
        // any extra check.
        happened.insert(happened.end(), Headless().scriptFaults.begin(),
                        Headless().scriptFaults.end());
        Forget();
        return happened;
    }

    std::vector<std::uint32_t> received;
};

enum class Closed { Button, Item, Nothing };

TEST_F(TestMenuGates, EachCommandAndItsKeysPassTheirGates) {
    // The title is built from the innings' own batting side, so the test does not assume which
    // side bats.
    const std::string declaring =
        "box " + std::string(SideSquad(CurrentInnings->battingSide).name) + " 1st Innings";
    const struct {
        int command;
        std::vector<std::string> keys;
        int button;
        // The menu item to grey, which need not share the command's number: 1606 is tested against
        // item 1301. That row's open list is empty too, so it must show and post nothing in any
        // round.
        int item;
        std::string dialog;            // scripted to close with OK when it opens
        std::vector<std::string> open; // what the command does when nothing closes it
        // False where the command runs even with its button or item closed; 1307 is the only such
        // row.
        bool gated;
    } kCommands[] = {
        {1305, {"5"}, kDeclareButton, 1305, "", {declaring, "WM_ENDINNINGS"}, true},
        {1306, {"6", "Return"}, kScoreboardButton, 1306, "ScoreboardBox", {"ScoreboardBox"}, true},
        {1307, {}, kBattingButton, 1307, "TestRatingBox", {"TestRatingBox"}, false},
        {1308, {"7", "Space"}, kNextOverButton, 1308, "", {"WM_CONTINUEPLAY"}, true},
        {1309, {"0"}, kNoButton, 1309, "ConditionsBox", {"ConditionsBox"}, true},
        {1606, {}, kBattingButton, 1301, "", {}, true},
    };
    for (const auto& row : kCommands) {
        for (const Closed closed : {Closed::Button, Closed::Item, Closed::Nothing}) {
            // A row without a button, such as 1309, has nothing to disable in this round.
            if (closed == Closed::Button && row.button == kNoButton) {
                continue;
            }
            // The menu is put in front of the keys, so a row with no keys is still tried once.
            std::vector<std::string> ways = row.keys;
            ways.insert(ways.begin(), "menu");
            for (const std::string& way : ways) {
                // Reopens everything for each way, so a gate closed for one try cannot affect the
                // next.
                OpenAllCommands();
                if (closed == Closed::Button) {
                    ToolbarButtons.buttons[row.button].state = kButtonDisabled;
                } else if (closed == Closed::Item) {
                    platform::EnableMenuItem(row.item, false);
                }
                // With its item greyed, 1305 must do nothing, while 1307 still runs because it is
                // not gated.
                const bool runs = closed == Closed::Nothing || !row.gated;
                // A script is queued only when a box is expected; otherwise it would stay behind
                // for a later one.
                if (runs && !row.dialog.empty()) {
                    Headless().dialogScripts.push_back({row.dialog, {DialogAction::click(150)}});
                }
                if (way == "menu") {
                    DispatchMenuCommand(row.command, 0);
                } else {
                    platform::PressKey(way);
                }
                EXPECT_EQ(Happened(), runs ? row.open : std::vector<std::string>{})
                    << row.command << " by " << way << " closed by " << int(closed);
            }
        }
    }
}

TEST_F(TestMenuGates, DeclaringAnsweredNoPostsNothing) {
    // The answer must be waiting before the key is pressed. Without a queued answer, as in the
    // table above, declaring goes on to post WM_ENDINNINGS.
    Headless().boxAnswers.push_back(platform::MessageResult::No);
    platform::PressKey("5");
    const std::vector<std::string> happened = Happened();
    // The single entry is the question box, so no message of play followed it. The assertion stops
    // the test here because the next line reads entry 0.
    ASSERT_EQ(happened.size(), 1u);
    EXPECT_EQ(happened[0].rfind("box ", 0), 0u);
    const int state = CurrentInnings->state;
    EXPECT_EQ(state, kInningsInProgress);
}

// Next Over goes on in a Test being played, and in a replay although its result is decided.
TEST_F(TestMenuGates, NextOverNeedsATestBeingPlayedOrReplayed) {
    // A winner of 65535 stands for an undecided Test, which goes on at 1100 but not at 700. A
    // winner of 0 stops it under a computer captain, yet a replayed side goes on with a winner of
    // 0 or 1, and even at a time of 0.
    const struct {
        std::uint16_t winner;
        std::uint16_t timeOfDay;
        std::uint16_t homeControl;
        bool continues;
    } kCases[] = {
        {65535, 1100, kComputerCaptain, true}, {65535, 700, kComputerCaptain, false},
        {0, 1100, kComputerCaptain, false},    {0, 0, kReplayedSide, true},
        {1, 1100, kReplayedSide, true},
    };
    for (const auto& test : kCases) {
        CurrentSeries.tests[0].winner = test.winner;
        Current.timeOfDay = test.timeOfDay;
        CurrentSeries.sideControl[0] = test.homeControl;
        platform::PressKey("Space");
        EXPECT_EQ(Happened(), test.continues ? std::vector<std::string>{"WM_CONTINUEPLAY"}
                                             : std::vector<std::string>{})
            << test.winner << " " << test.timeOfDay << " " << test.homeControl;
    }
}

TEST_F(TestMenuGates, NextOverPressedTwiceQueuesOneContinue) {
    // Both keys are pressed before any message is delivered, and the two together must still lead
    // to a single WM_CONTINUEPLAY.
    platform::PressKey("7");
    platform::PressKey("7");
    EXPECT_EQ(Happened(), std::vector<std::string>{"WM_CONTINUEPLAY"});
}

TEST_F(TestMenuGates, KeysPressedWhileABoxIsOpenAreDropped) {
    // The look step presses the keys while the scoreboard is still open. With no box open, 7 would
    // give WM_CONTINUEPLAY and 0 would open ConditionsBox.
    Headless().dialogScripts.push_back({"ScoreboardBox",
                                        {DialogAction::look([](platform::WindowId) {
                                             platform::PressKey("7");
                                             platform::PressKey("0");
                                         }),
                                         DialogAction::click(150)}});
    platform::PressKey("Return");
    EXPECT_EQ(Happened(), std::vector<std::string>{"ScoreboardBox"});
}

// A key whose menu item is greyed is dropped; keys without an item always reach their command.
TEST_F(TestMenuGates, AGreyedItemsKeyIsDropped) {
    platform::EnableMenuItem(1201, false);
    platform::PressKey("Ctrl+N");
    // The key is dropped at the press itself, before a command message is queued.
    EXPECT_FALSE(platform::IsMessageQueued(platform::MainWindow(), platform::kCommandMessage));
    platform::EnableMenuItem(1308, false);
    platform::PressKey("7");
    // Greying item 1308 does not hold back the key 7: its command message is queued, and the
    // closed gate is met only when that message is handled, so nothing happens in the end.
    EXPECT_TRUE(platform::IsMessageQueued(platform::MainWindow(), platform::kCommandMessage));
    EXPECT_EQ(Happened(), std::vector<std::string>{});
}

} // namespace
