// The batting and bowling aggression boxes: their captions and bars, the rules of their bars, the
// protected batsman, what OK writes and a close does not, the defaults they fill in, when they
// open, and the commands and keys that open them.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "data/state.h"
#include "engine/match_screen.h"
#include "engine/state.h"
#include "engine/test_commands.h"
#include "platform/controls.h"
#include "platform/menu.h"
#include "platform/message_queue.h"
#include "platform/windows.h"
#include "shell/main_window.h"
#include "shell/match_boxes.h"
#include "shell/menu_commands.h"
#include "shell/pairing_aggression_boxes.h"
#include "tests/engine/match_fixture.h"
#include "tests/engine/painted_texts.h"
#include "tests/support/headless.h"

namespace {

using platform::DialogAction;
using platform::ScrollRequest;
using platform::WindowId;

// The bars are controls 100 to 103 in the order of BarPairings, so bar index 2 is control
// kFirstBar + 2. The script steps take the control id, the arrays here the index.
constexpr int kFirstBar = 100;
// The three protection buttons have consecutive ids, which Look relies on when it walks from
// kNeither to kSecond.
constexpr int kNeither = 104;
constexpr int kFirst = 105;
constexpr int kSecond = 106;
constexpr int kOk = 150;
// What a 16-bit entry reads as when both its bytes are 0xFF. It marks a pairing with no value yet
// and, in protectedBatsman, that nobody is protected.
constexpr int kUnset = 65535;

// The crease of the fixture: batsmen 1 and 2 as the scoreboard shows them, the bowler due and
// the other bowler.
constexpr int kBatsman1 = 2;
// The four numbers at the crease all differ, so a table indexed the wrong way round, or with the
// wrong player, reaches another entry and the checks notice it.
constexpr int kBatsman2 = 5;
constexpr int kDue = 3;
constexpr int kOther = 7;

// One of the two boxes under test. The template name must match the one the headless back end is
// scripted with and reports in shownDialogs; batting picks the table, the order of the bars and
// whether protection buttons are expected.
struct Box {
    const char* templateName;
    int (*run)(int force);
    bool batting;
};
const Box kBattingBox{"BattingFactorBox", RunBattingFactorBox, true};
const Box kBowlingBox{"BowlingFactorBox", RunBowlingFactorBox, false};
const Box kBoxes[] = {kBattingBox, kBowlingBox};

// The value a box keeps for a batsman and a bowler.
int Value(const Box& box, int batsman, int bowler) {
    // The two tables are indexed in opposite orders, batsman first for batting and bowler first
    // for bowling. Callers pass batsman then bowler for both, and the swap is made here and in
    // SetValue alone.
    return box.batting ? Current.setBattingAggression[batsman][bowler]
                       : Current.setBowlingAggression[bowler][batsman];
}

// The value is narrowed to 16 bits, so kUnset can be stored as it stands and read back as 65535 by
// Value.
void SetValue(const Box& box, int batsman, int bowler, int value) {
    if (box.batting) {
        Current.setBattingAggression[batsman][bowler] = std::uint16_t(value);
    } else {
        Current.setBowlingAggression[bowler][batsman] = std::uint16_t(value);
    }
}

// Player numbers as they index the aggression tables, not positions on the scoreboard.
struct Pairing {
    int batsman;
    int bowler;
};

// The pairing of each bar: the batting box goes batsman by batsman, the bowling box bowler by
// bowler.
std::array<Pairing, 4> BarPairings(const Box& box) {
    // Bars 0 and 3 stand for the same pairing in both boxes; bars 1 and 2 change places. Bar 1 is
    // batsman 2 against bowler 7 here, but batsman 5 against bowler 3 in the bowling box.
    if (box.batting) {
        return {{{kBatsman1, kDue}, {kBatsman1, kOther}, {kBatsman2, kDue}, {kBatsman2, kOther}}};
    }
    return {{{kBatsman1, kDue}, {kBatsman2, kDue}, {kBatsman1, kOther}, {kBatsman2, kOther}}};
}

// Reads the box's table in the order of its bars, so the result can be compared directly with the
// positions a ShownBox holds.
std::array<int, 4> BarValues(const Box& box) {
    std::array<int, 4> values{};
    const std::array<Pairing, 4> pairings = BarPairings(box);
    for (int bar = 0; bar < 4; ++bar) {
        values[bar] = Value(box, pairings[bar].batsman, pairings[bar].bowler);
    }
    return values;
}

// Writes the table directly, without opening the box, to give a test its starting values. Just the
// four pairings at the crease are touched.
void SetBarValues(const Box& box, std::array<int, 4> values) {
    const std::array<Pairing, 4> pairings = BarPairings(box);
    for (int bar = 0; bar < 4; ++bar) {
        SetValue(box, pairings[bar].batsman, pairings[bar].bowler, values[bar]);
    }
}

// What the box showed when looked at.
struct ShownBox {
    std::string caption;
    // The lowest position of each bar, then its highest.
    int range[4][2] = {};
    std::array<int, 4> positions{};
    bool okFocused = false;
    std::vector<PaintedText> texts;
    std::vector<int> checked; // the protection buttons checked
    std::string protectFirst;
    std::string protectSecond;
};

// Puts two batsmen and two bowlers at the crease and runs the boxes by script. A test sets the
// tables, queues steps through Run, and then checks both what Look copied while the box was open
// and what the tables hold once it has ended.
class PairingAggressionBoxes : public ::testing::Test {
  protected:
    void SetUp() override {
        SetUpMatch();
        platform::CreateMainWindow({"Quillmont", {0, 0, 800, 600}, {0, 128, 0}, "", ZovuridProc});
        CurrentSeries.sideControl[kBattingSide] = kHumanCaptain;
        CurrentSeries.sideControl[kFieldingSide] = kHumanCaptain;
        // The scoreboard's order, not the strike, makes batsman 1 and 2.
        Current.shownBatsmen[0] = kBatsman1;
        Current.shownBatsmen[1] = kBatsman2;
        // The striker is the second batsman on the scoreboard. Were the boxes to go by the strike,
        // batsman 5 would come first and the captions and bar values would be in the wrong order.
        Current.striker = kBatsman2;
        Current.nonStriker = kBatsman1;
        Current.bowler = kDue;
        Current.otherBowler = kOther;
    }

    // Runs the box with these steps (the last one ending it).
    static int Run(const Box& box, std::vector<DialogAction> actions, int force = 1) {
        // The script has to be queued before the box is run, because run gives its answer only
        // once the box has ended. A script that does not fit the box leaves a fault, which is
        // checked here for every caller.
        Headless().dialogScripts.push_back({box.templateName, std::move(actions)});
        const int answer = box.run(force);
        EXPECT_TRUE(Headless().scriptFaults.empty()) << box.templateName;
        return answer;
    }

    // Makes a step that copies the state of the open box into shown. The step holds a reference
    // and runs later, inside Run, so shown must still exist then. The controls have to be read at
    // that moment, while the box is open.
    static DialogAction Look(ShownBox& shown) {
        return DialogAction::look([&shown](WindowId box) {
            shown.caption = platform::WindowText(box);
            for (int bar = 0; bar < 4; ++bar) {
                const platform::WindowRecord* record =
                    platform::FindWindow(platform::ControlWindow(box, kFirstBar + bar));
                shown.range[bar][0] = record->scrollMinimum;
                shown.range[bar][1] = record->scrollMaximum;
                shown.positions[bar] = record->scrollPosition;
            }
            shown.okFocused = Headless().focusedControl == platform::ControlWindow(box, kOk);
            shown.texts = PaintedTexts(box);
            // Emptied first so that a second look into the same ShownBox does not add to the
            // buttons found by the first.
            shown.checked.clear();
            // The bowling box has no protection buttons. Without this test their state and
            // captions would be asked of controls that do not exist.
            if (platform::ControlWindow(box, kNeither) != platform::kNoWindow) {
                for (int id = kNeither; id <= kSecond; ++id) {
                    if (platform::IsControlChecked(box, id)) {
                        shown.checked.push_back(id);
                    }
                }
                shown.protectFirst = platform::ControlText(box, kFirst);
                shown.protectSecond = platform::ControlText(box, kSecond);
            }
        });
    }

    // Moves the focus away from OK, as a click on a bar would.
    static DialogAction FocusBar(int bar) {
        // Here bar is the control id, such as kFirstBar + 2, and not an index from 0 to 3.
        return DialogAction::look([bar](WindowId box) { platform::FocusControl(box, bar); });
    }
};

// The box is 504 pixels wide on the headless back end, its bars 39, 91, 143 and 195 pixels down
// and 13 high; each caption stands centred in the room above its bar, rows being 18 pixels.
TEST_F(PairingAggressionBoxes, ItNamesEachPairingAboveTheBarOfItsValue) {
    // Eight different values, so a box that reads the other table or takes its bars in another
    // order shows at least one wrong position.
    SetBarValues(kBattingBox, {1, 2, 3, 4});
    SetBarValues(kBowlingBox, {6, 7, 8, 9});
    const struct {
        Box box;
        const char* caption;
        std::array<int, 4> positions;
        std::array<const char*, 4> labels;
    } cases[] = {
        {kBattingBox,
         "Batting Aggression",
         {1, 2, 3, 4},
         {"N2 facing S3", "N2 facing S7", "N5 facing S3", "N5 facing S7"}},
        {kBowlingBox,
         "Bowling Aggression",
         {6, 7, 8, 9},
         {"S3 to N2", "S3 to N5", "S7 to N2", "S7 to N5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box.templateName);
        ShownBox shown;
        EXPECT_EQ(Run(c.box, {Look(shown), DialogAction::click(kOk)}), 1);
        EXPECT_EQ(shown.caption, c.caption);
        EXPECT_EQ(shown.positions, c.positions);
        for (const auto& range : shown.range) {
            EXPECT_EQ(range[0], 0);
            EXPECT_EQ(range[1], 10);
        }
        EXPECT_TRUE(shown.okFocused);
        // Worked from the layout above: the room over the first bar runs from 0 to 39, and (39 -
        // 18) / 2 gives 10. The first bar ends at 39 + 13 = 52, so the second caption starts at 52
        // + 10 = 62. The rest follow 52 pixels apart. The centre, 252, is half of 504.
        const int tops[] = {10, 62, 114, 166};
        std::vector<PaintedText> expected;
        for (int bar = 0; bar < 4; ++bar) {
            expected.push_back({platform::TextAlignment::Centre, 252, tops[bar], c.labels[bar]});
        }
        // The whole list is compared, so a text painted besides the four captions, or painted in
        // another order, fails as well.
        EXPECT_EQ(shown.texts, expected);
    }
}

// A line moves the bar by 1 and a page by 5, held within 0 to 10: a page left takes 8 to 3 but 3
// to 0, and a page right takes 7 to 10. Releasing the thumb takes the position given, while
// dragging it leaves the bar where it was, so 9 stays 9.
TEST_F(PairingAggressionBoxes, EachRequestMovesItsBarWithinTheRangeAndGivesTheFocusBackToOk) {
    const struct {
        int from;
        ScrollRequest request;
        int position;
        int to;
    } cases[] = {
        {4, platform::kScrollLineLeft, 0, 3},      {0, platform::kScrollLineLeft, 0, 0},
        {4, platform::kScrollLineRight, 0, 5},     {10, platform::kScrollLineRight, 0, 10},
        {8, platform::kScrollPageLeft, 0, 3},      {3, platform::kScrollPageLeft, 0, 0},
        {2, platform::kScrollPageRight, 0, 7},     {7, platform::kScrollPageRight, 0, 10},
        {9, platform::kScrollThumbReleased, 4, 4}, {9, platform::kScrollThumbDragging, 4, 9},
    };
    for (const Box& box : kBoxes) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << box.templateName << " from " << c.from << " request " << c.request);
            // Only the third bar starts from the case's value. The others stand at 5, away from
            // both ends, so a request that moved one of them as well would show.
            SetBarValues(box, {5, 5, c.from, 5});
            ShownBox shown;
            // The box opens with OK focused, so the focus is first moved to the bar. Otherwise the
            // check on okFocused would pass even if the scroll did nothing about the focus.
            Run(box, {FocusBar(kFirstBar + 2),
                      DialogAction::scroll(kFirstBar + 2, c.request, c.position), Look(shown),
                      DialogAction::click(kOk)});
            EXPECT_EQ(shown.positions[2], c.to);
            EXPECT_TRUE(shown.okFocused);
            EXPECT_EQ(BarValues(box), (std::array<int, 4>{5, 5, c.to, 5}));
        }
    }
}

TEST_F(PairingAggressionBoxes, OnlyOkWritesTheBarsAndTheProtectedBatsmanBack) {
    // The steps leave the box open; a test adds the one that ends it. They touch each bar in a
    // different way, so a bar written to its neighbour's entry is noticed.
    const std::vector<DialogAction> changes = {
        DialogAction::scroll(100, platform::kScrollLineRight),
        DialogAction::scroll(101, platform::kScrollPageLeft),
        DialogAction::scroll(102, platform::kScrollThumbReleased, 9),
        DialogAction::scroll(103, platform::kScrollLineLeft),
        DialogAction::click(kSecond),
    };
    for (const Box& box : kBoxes) {
        SCOPED_TRACE(box.templateName);
        SetBarValues(box, {5, 6, 7, 8});
        Current.protectedBatsman = kBatsman1;
        // A copy, because Run takes over the vector it is given and the same changes are needed
        // again for OK.
        std::vector<DialogAction> closing = changes;
        closing.push_back(DialogAction::close());
        // Closing answers 0 and OK answers 1, which is how a caller tells the two apart.
        EXPECT_EQ(Run(box, closing), 0);
        EXPECT_EQ(BarValues(box), (std::array<int, 4>{5, 6, 7, 8}));
        EXPECT_EQ(Current.protectedBatsman, kBatsman1);

        // The closed box left 5, 6, 7 and 8 in the table, so this run starts from the same values
        // and differs only in its last step.
        std::vector<DialogAction> accepting = changes;
        accepting.push_back(DialogAction::click(kOk));
        EXPECT_EQ(Run(box, accepting), 1);
        // From 5, 6, 7 and 8: a line right gives 6, a page left 6 - 5 = 1, the released thumb 9,
        // and a line left 7.
        EXPECT_EQ(BarValues(box), (std::array<int, 4>{6, 1, 9, 7}));
        // Only the batting box has the protection buttons.
        EXPECT_EQ(Current.protectedBatsman, box.batting ? kBatsman2 : kBatsman1);
    }
}

// The button checked at opening comes from comparing the protected batsman with the two at the
// crease. In the last case batsman 9 is neither of them, so the first button is checked, and
// pressing OK with no other choice replaces the 9 with kUnset.
TEST_F(PairingAggressionBoxes, TheProtectedBatsmanIsCheckedWhileHeIsAtTheCrease) {
    const struct {
        int before;
        int checkedAtOpen;
        int click;
        int after;
    } cases[] = {
        {kUnset, kNeither, kFirst, kBatsman1},
        {kBatsman1, kFirst, kSecond, kBatsman2},
        {kBatsman2, kSecond, kNeither, kUnset},
        // A protected batsman who is out protects nobody any more.
        {9, kNeither, kOk, kUnset},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "protected " << c.before << " click " << c.click);
        Current.protectedBatsman = std::uint16_t(c.before);
        ShownBox opened;
        ShownBox clicked;
        // The focus is moved to a bar before the button is clicked, so finding it on OK afterwards
        // shows that the click brought it back.
        Run(kBattingBox, {Look(opened), FocusBar(kFirstBar), DialogAction::click(c.click),
                          Look(clicked), DialogAction::click(kOk)});
        // The vector has one element, so this also requires the other two buttons to be unchecked.
        EXPECT_EQ(opened.checked, std::vector<int>{c.checkedAtOpen});
        EXPECT_EQ(opened.protectFirst, "Protect N2 from strike");
        EXPECT_EQ(opened.protectSecond, "Protect N5 from strike");
        // In the last case the click is OK itself, which ends the box, so there is no state after
        // the click to compare.
        if (c.click != kOk) {
            EXPECT_EQ(clicked.checked, std::vector<int>{c.click});
            EXPECT_TRUE(clicked.okFocused);
        }
        const int protectedBatsman = Current.protectedBatsman;
        EXPECT_EQ(protectedBatsman, c.after);
    }
}

// The box stays shut only when it is not forced and the automatic boxes are turned off; the other
// three combinations open it. The unset pairings at the crease are filled in all four cases, so
// play has values to go on with even when nobody was asked.
TEST_F(PairingAggressionBoxes, UnsetPairingsGetTheDefaultWhetherOrNotTheBoxOpens) {
    // Two different defaults, so a box that took the other one's option would fill in the wrong
    // number.
    Options.playerBattingAggression = 8;
    Options.playerBowlingAggression = 3;
    const struct {
        bool automatic;
        int force;
        bool opens;
    } cases[] = {{true, 0, true}, {true, 1, true}, {false, 1, true}, {false, 0, false}};
    for (const Box& box : kBoxes) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << box.templateName << " automatic " << c.automatic
                                            << " force " << c.force);
            Headless().shownDialogs.clear();
            // Setting every byte to 0xFF makes each 16-bit entry 65535, which is kUnset. Both
            // tables are cleared, so the last check of the loop can show that a box leaves the
            // other's table alone.
            std::memset(Current.setBattingAggression, 0xFF, sizeof Current.setBattingAggression);
            std::memset(Current.setBowlingAggression, 0xFF, sizeof Current.setBowlingAggression);
            // One pairing already has a value and must keep it. Batsman 2 against bowler 7 is bar
            // 1 of the batting box and bar 2 of the bowling box, hence the different places of the
            // 2 in filled.
            SetValue(box, kBatsman1, kOther, 2);
            Options.messageBits = c.automatic ? 0 : kNoAutomaticAggressionBoxes;
            ShownBox shown;
            // When the box is to stay shut it is run without a script, so none is left waiting for
            // a later box.
            const int answer = c.opens ? Run(box, {Look(shown), DialogAction::close()}, c.force)
                                       : box.run(c.force);
            // A box that does not open answers 1, the same as OK; a closed one answers 0.
            EXPECT_EQ(answer, c.opens ? 0 : 1);
            EXPECT_EQ(Headless().shownDialogs.size(), c.opens ? 1u : 0u);
            const int fill = box.batting ? 8 : 3;
            const std::array<int, 4> filled = box.batting ? std::array<int, 4>{fill, 2, fill, fill}
                                                          : std::array<int, 4>{fill, fill, 2, fill};
            // Holds for the closed box too: the defaults go into the table itself, so closing does
            // not take them away again.
            EXPECT_EQ(BarValues(box), filled);
            if (c.opens) {
                // The bars already show the defaults when the box opens, so the filling has to
                // come before the bars are set.
                EXPECT_EQ(shown.positions, filled);
            }
            // Pairings away from the crease are left for when they meet.
            EXPECT_EQ(Value(box, 0, kDue), kUnset);
            EXPECT_EQ(Value(box, kBatsman1, 0), kUnset);
            // The index picks the other box: the bowling box when batting is under test, and the
            // batting box otherwise.
            EXPECT_EQ(Value(kBoxes[box.batting ? 1 : 0], kBatsman1, kDue), kUnset);
        }
    }
}

// The two commands with their toolbar buttons and keys.
struct Command {
    // The item and its button each have a state and both have to be enabled; the key is a separate
    // command number that leads to the same box. button indexes ToolbarButtons.buttons.
    Box box;
    int id;
    int key;
    int button;
};
const Command kCommandsOfBoxes[] = {{kBattingBox, 1301, 2201, kBattingButton},
                                    {kBowlingBox, 1302, 2202, kBowlingButton}};

// Counts the redraws asked of the match screen. It lives outside the fixture because the function
// installed there captures nothing, and so it is set back to 0 in SetUp.
int AggressionWindowDraws = 0;

// Adds the menu and a match screen to the crease of the base fixture, so that the boxes are
// reached through DispatchMenuCommand instead of being run directly.
class PairingAggressionCommands : public PairingAggressionBoxes {
  protected:
    void SetUp() override {
        PairingAggressionBoxes::SetUp();
        InstallMainMenu();
        MatchScreen screen;
        screen.drawAggressionWindow = [] { ++AggressionWindowDraws; };
        InstallMatchScreen(screen);
        AggressionWindowDraws = 0;
    }

    // Sets both conditions at once, so no state is left over from an earlier step. Passing false
    // for one of them closes the command.
    static void Open(const Command& command, bool button, bool item) {
        ToolbarButtons.buttons[command.button].state = button ? kButtonNormal : kButtonDisabled;
        platform::EnableMenuItem(command.id, item);
    }
};

TEST_F(PairingAggressionCommands, OpenTheirBoxOnlyWhileButtonAndItemAreEnabled) {
    for (const Command& command : kCommandsOfBoxes) {
        SCOPED_TRACE(command.id);
        Headless().shownDialogs.clear();
        // The items start greyed, so each command has to be enabled on purpose before it can open
        // anything.
        EXPECT_EQ(platform::MenuItemStateOf(command.id), platform::MenuItemState::Greyed);
        const struct {
            bool button;
            bool item;
        } closed[] = {{false, true}, {true, false}, {false, false}};
        // Either condition alone is not enough. No script is queued here, since no box may appear.
        for (const auto& c : closed) {
            Open(command, c.button, c.item);
            DispatchMenuCommand(command.id, 0);
        }
        EXPECT_TRUE(Headless().shownDialogs.empty());
        // Open, the command shows the box even with the automatic boxes off.
        Options.messageBits = kNoAutomaticAggressionBoxes;
        Open(command, true, true);
        // The fourth bar goes a page right from 5 to 10, which shows that the command ran the real
        // box through to its OK.
        SetBarValues(command.box, {5, 5, 5, 5});
        Headless().dialogScripts.push_back(
            {command.box.templateName,
             {DialogAction::scroll(kFirstBar + 3, platform::kScrollPageRight),
              DialogAction::click(kOk)}});
        DispatchMenuCommand(command.id, 0);
        EXPECT_EQ(Headless().shownDialogs, std::vector<std::string>{command.box.templateName});
        EXPECT_EQ(BarValues(command.box), (std::array<int, 4>{5, 5, 5, 10}));
    }
}

TEST_F(PairingAggressionCommands, TheirKeysGoThroughTheCommands) {
    for (const Command& command : kCommandsOfBoxes) {
        SCOPED_TRACE(command.key);
        Headless().shownDialogs.clear();
        Open(command, false, true);
        DispatchMenuCommand(command.key, 0);
        // The key's work is done when the queue is emptied, so the check that nothing opens has to
        // come after this. Here the item is enabled and only the button keeps the box shut.
        Headless().runUntilIdle();
        EXPECT_TRUE(Headless().shownDialogs.empty());
        Open(command, true, true);
        DispatchMenuCommand(command.key, 0);
        // Dispatching the key does not open the box by itself. It appears once the waiting
        // messages are handled, and so the script can still be queued after the key.
        EXPECT_TRUE(Headless().shownDialogs.empty());
        Headless().dialogScripts.push_back({command.box.templateName, {DialogAction::click(kOk)}});
        Headless().runUntilIdle();
        EXPECT_EQ(Headless().shownDialogs, std::vector<std::string>{command.box.templateName});
        EXPECT_TRUE(Headless().scriptFaults.empty());
    }
}

// A change within the over holds from the next ball but is not recorded: a replay plays the
// over with the values it started with.
TEST_F(PairingAggressionCommands,
       TheAggressionWindowIsRedrawnWhereTheLayoutHasOneAndNothingIsLogged) {
    const struct {
        int layoutWidth;
        int draws;
    } cases[] = {{640, 0}, {800, 1}, {1024, 1}};
    for (const Command& command : kCommandsOfBoxes) {
        Open(command, true, true);
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << command.id << " layout " << c.layoutWidth);
            LayoutWidth = std::int16_t(c.layoutWidth);
            AggressionWindowDraws = 0;
            // Taken before each run, so that every case is checked against the length of the log
            // just before its own box.
            const std::uint16_t logged = CurrentTest->replayLog.length;
            Headless().dialogScripts.push_back(
                {command.box.templateName,
                 {DialogAction::scroll(kFirstBar, platform::kScrollLineLeft),
                  DialogAction::click(kOk)}});
            DispatchMenuCommand(command.id, 0);
            // At a width of 640 the accepted box asks for no redraw; at 800 and 1024 it asks for
            // exactly one.
            EXPECT_EQ(AggressionWindowDraws, c.draws);
            const std::uint16_t after = CurrentTest->replayLog.length;
            EXPECT_EQ(after, logged);
        }
    }
}

// Goes through the functions that InstallMatchBoxes puts into the match screen. With the automatic
// boxes off they open nothing but still fill in the defaults, and with them on the same calls open
// both boxes.
TEST_F(PairingAggressionCommands, TheMatchAsksForTheBoxesUnforced) {
    InstallMatchBoxes();
    Options.messageBits = kNoAutomaticAggressionBoxes;
    InstalledMatchScreen().runBattingFactorBox(false);
    InstalledMatchScreen().runBowlingFactorBox(false);
    EXPECT_TRUE(Headless().shownDialogs.empty());
    EXPECT_EQ(Value(kBattingBox, kBatsman2, kOther), Options.playerBattingAggression);
    EXPECT_EQ(Value(kBowlingBox, kBatsman2, kOther), Options.playerBowlingAggression);

    Options.messageBits = 0;
    for (const Box& box : kBoxes) {
        // Both scripts are queued before either box runs, in the order in which the boxes are then
        // called.
        Headless().dialogScripts.push_back({box.templateName, {DialogAction::close()}});
    }
    InstalledMatchScreen().runBattingFactorBox(false);
    InstalledMatchScreen().runBowlingFactorBox(false);
    EXPECT_EQ(Headless().shownDialogs,
              (std::vector<std::string>{"BattingFactorBox", "BowlingFactorBox"}));
    EXPECT_TRUE(Headless().scriptFaults.empty());
}

} // namespace
