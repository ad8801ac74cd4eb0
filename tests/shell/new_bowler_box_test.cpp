// The next bowler box: the fielding side's names, fitness, types and figures, who may bowl, the
// bowler it proposes, the new ball it offers between overs and what taking it records, and the
// New Bowler command with its gate and its key.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "data/none.h"
#include "data/state.h"
#include "engine/match_screen.h"
#include "engine/replay_log.h"
#include "engine/state.h"
#include "engine/test_commands.h"
#include "platform/controls.h"
#include "platform/menu.h"
#include "platform/windows.h"
#include "shell/main_window.h"
#include "shell/menu_commands.h"
#include "shell/new_bowler_box.h"
#include "shell/state.h"
#include "tests/engine/match_fixture.h"
#include "tests/support/headless.h"

namespace {

using platform::DialogAction;
using platform::WindowId;

// The radio buttons are also the first of the seven columns, and their text is the bowler's name.
constexpr int kFirstRadio = 100;
// Each column starts at its own hundred and adds the row, so row 4 has controls 104, 204 and so on
// up to 704. In the order of the list they show name, fitness, type, overs, maidens, runs and
// wickets.
constexpr int kColumns[] = {100, 200, 300, 400, 500, 600, 700};
constexpr int kNewBall = 140;
constexpr int kOk = 150;

// One row of the box as it opened: its seven texts, whether all seven were enabled, and whether
// its radio button was checked.
struct ShownRow {
    std::vector<std::string> texts;
    // Starts true because Look narrows it with each of the seven controls: one greyed control is
    // enough to make the row false.
    bool enabled = true;
    bool checked = false;
};

struct ShownBox {
    std::string caption;
    std::vector<ShownRow> rows;
    // Stays -1 when no radio button has the focus.
    int focused = -1;
    bool newBallShown = false;
    bool newBallEnabled = false;
    std::string newBallText;
    bool ended = false;
};

class NewBowlerBox : public ::testing::Test {
  protected:
    void SetUp() override {
        SetUpMatch();
        platform::CreateMainWindow({"Quillmont", {0, 0, 800, 600}, {0, 128, 0}, "", ZovuridProc});
        CurrentSeries.sideControl[kFieldingSide] = kHumanCaptain;
        // These numbers fix the usual outcome: 2 is due and proposed, 5 bowled the last over and
        // 10 keeps wicket, so the latter two are barred. A ball 12 overs old is too young for a
        // new one to be offered.
        CurrentInnings->keeper = 10;
        Current.bowler = 2;
        Current.otherBowler = 5;
        Current.ballOvers = 12;
        // Between overs: play waits for the next one.
        WaitingForClick = 1;
        // Being between overs takes all three: play waiting, no legal ball and no delivery. Tests
        // that change one of them leave that state.
        Current.legalBalls = 0;
        DeliveryStepCount = 0;
    }

    // The script is queued first, since the call returns only when the box is closed. The answer
    // is the chosen row, or -1 when the box was closed without OK.
    static int Run(std::vector<DialogAction> actions) {
        Headless().dialogScripts.push_back({"NewBowlerBox", std::move(actions)});
        const int answer = RunNewBowlerBox();
        EXPECT_TRUE(Headless().scriptFaults.empty());
        return answer;
    }

    // The look runs inside Run and fills the ShownBox through a reference, which must still be
    // alive then. The rows are cleared first, so looking twice into one ShownBox does not give 22
    // rows.
    static DialogAction Look(ShownBox& shown) {
        return DialogAction::look([&shown](WindowId box) {
            shown.caption = platform::WindowText(box);
            shown.rows.clear();
            for (int p = 0; p < 11; ++p) {
                ShownRow row;
                for (const int column : kColumns) {
                    row.texts.push_back(platform::ControlText(box, column + p));
                    row.enabled = row.enabled && platform::IsControlEnabled(box, column + p);
                }
                row.checked = platform::IsControlChecked(box, kFirstRadio + p);
                // Asked of every row and not just the checked one, so focus on the wrong row would
                // show up as a different number.
                if (Headless().focusedControl == platform::ControlWindow(box, kFirstRadio + p)) {
                    shown.focused = p;
                }
                shown.rows.push_back(row);
            }
            shown.newBallShown = platform::IsControlVisible(box, kNewBall);
            shown.newBallEnabled = platform::IsControlEnabled(box, kNewBall);
            shown.newBallText = platform::ControlText(box, kNewBall);
            // Tells whether the dialog has already been ended, which shows if an earlier OK was
            // accepted.
            shown.ended = platform::FindWindow(box)->ended;
        });
    }

    // Gives the first checked row, or -1 where the box proposes nobody.
    static int Checked(const ShownBox& shown) {
        for (int p = 0; p < int(shown.rows.size()); ++p) {
            if (shown.rows[p].checked) {
                return p;
            }
        }
        return -1;
    }
};

TEST_F(NewBowlerBox, EachRowShowsTheFielderAndOnlyThoseWhoMayBowlAreOffered) {
    // The fitness words change at multiples of 8, and the values sit on the edges: 7 is still
    // "Supreme" and 8 "Very Fit", 55 is "Tired" and 56 "Exhausted". 300 shows that values far
    // above the last edge keep the last word.
    const int fatigue[11] = {0, 7, 8, 16, 24, 31, 32, 40, 55, 56, 300};
    // One bit gives one type, while 0 and the mixture 5 give an empty text. -1 marks a keeper and
    // needs the signed type it is stored in. Row 10 has the type of a medium bowler but reads "Wkt
    // Keeper", because he is the innings' keeper.
    const int types[11] = {64, 32, 16, 8, 4, 2, 1, 0, 5, -1, 8};
    for (int p = 0; p < 11; ++p) {
        Current.fielders[p].fatigue = std::uint16_t(fatigue[p]);
        Fielder(p).bowlingType = std::int8_t(types[p]);
    }
    BowlerInnings& figures = CurrentInnings->bowlers[2];
    // 27 balls are four overs and three balls, and the box shows the whole overs, "4".
    figures.balls = 27;
    figures.maidens = 1;
    figures.runs = 40;
    figures.wickets = 2;
    // Six balls without a run or wicket show as "1", "0", "0", "0", while a bowler who has not
    // bowled shows blanks.
    CurrentInnings->bowlers[5].balls = 6;
    ShownBox shown;
    EXPECT_EQ(Run({Look(shown), DialogAction::click(kOk)}), 2);
    EXPECT_EQ(shown.caption, "Select Bowler");
    const std::vector<std::vector<std::string>> texts = {
        {"S0", "Supreme", "Fast", "", "", "", ""},
        {"S1", "Supreme", "Fast Medium", "", "", "", ""},
        {"S2", "Very Fit", "Medium Fast", "4", "1", "40", "2"},
        {"S3", "Fit", "Medium", "", "", "", ""},
        {"S4", "Okay", "Slow", "", "", "", ""},
        {"S5", "Okay", "Leg Spin", "1", "0", "0", "0"},
        {"S6", "Tiring", "Off Spin", "", "", "", ""},
        {"S7", "Tired", "", "", "", "", ""},
        {"S8", "Tired", "", "", "", "", ""},
        {"S9", "Exhausted", "Wkt Keeper", "", "", "", ""},
        {"S10", "Exhausted", "Wkt Keeper", "", "", "", ""},
    };
    // Checked before the loop, which indexes both lists up to row 10.
    ASSERT_EQ(shown.rows.size(), texts.size());
    for (int p = 0; p < 11; ++p) {
        EXPECT_EQ(shown.rows[p].texts, texts[p]) << p;
        // The bowler of the last over, a keeper by type and the innings' keeper are not offered.
        EXPECT_EQ(shown.rows[p].enabled, p != 5 && p != 9 && p != 10) << p;
    }
    // Between overs the bowler due is proposed.
    EXPECT_EQ(Checked(shown), 2);
    EXPECT_EQ(shown.focused, 2);
}

TEST_F(NewBowlerBox, ItProposesTheOpeningPairFromTheBowlingOrderAndTheBowlerDueAfterwards) {
    // When nobody has bowled, the first of the order is proposed. After one over the opener is
    // still in bowler and is the one barred, so the other of the pair is proposed. From then on
    // bowler is the one due and otherBowler the one barred. If the order starts with the keeper,
    // nobody is proposed, not even the second entry.
    const struct {
        const char* name;
        std::uint16_t bowler;
        std::uint16_t other;
        int first; // entries 0 and 1 of the side's bowling order
        int second;
        int proposed;
        int barred;
    } cases[] = {
        {"first opener", kNone16, kNone16, 4, 6, 4, -1},
        {"second opener", 4, kNone16, 4, 6, 6, 4},
        {"second opener when the second of the order opened", 6, kNone16, 4, 6, 4, 6},
        {"between overs", 3, 4, 4, 6, 3, 4},
        {"an order that starts with the keeper", kNone16, kNone16, 10, 6, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Current.bowler = c.bowler;
        Current.otherBowler = c.other;
        // The order is indexed by place first and side second.
        Current.bowlerList[0][kFieldingSide] = std::uint16_t(c.first);
        Current.bowlerList[1][kFieldingSide] = std::uint16_t(c.second);
        ShownBox shown;
        ShownBox after;
        // OK without a choice leaves the box open; a barred bowler cannot be clicked in.
        std::vector<DialogAction> actions = {Look(shown)};
        // The barred row is clicked just before OK, so if the click were accepted the answer would
        // be the barred bowler.
        if (c.barred >= 0) {
            actions.push_back(DialogAction::click(kFirstRadio + c.barred));
        }
        // With no proposal the first OK is refused. The script looks again, picks row 1 and
        // confirms, which is why the expected answer is 1.
        if (c.proposed < 0) {
            actions.push_back(DialogAction::click(kOk));
            actions.push_back(Look(after));
            actions.push_back(DialogAction::click(kFirstRadio + 1));
        }
        actions.push_back(DialogAction::click(kOk));
        EXPECT_EQ(Run(actions), c.proposed < 0 ? 1 : c.proposed);
        EXPECT_EQ(Checked(shown), c.proposed);
        if (c.barred >= 0) {
            EXPECT_FALSE(shown.rows[c.barred].enabled);
        }
        if (c.proposed < 0) {
            // Proves that the refused OK left the box running and that it was the second one that
            // closed it.
            EXPECT_FALSE(after.ended);
        }
    }
}

// What taking the new ball changes.
struct BallState {
    int overs;
    int wear;
    int bounce;
    int logLength;
};

// Returns copies, so a state taken before the box runs can be compared with one taken afterwards.
// The log's length is included because taking the ball adds an entry to it.
BallState BallNow() {
    return {Current.ballOvers, Current.ballWear, Current.bounce, CurrentTest->replayLog.length};
}

TEST_F(NewBowlerBox, TheNewBallIsOfferedBetweenOversOnceTheBallIsEightyOversOld) {
    // 79 and 80 lie on either side of the limit. The three rows at 85 are old enough but not
    // between overs: one has legal balls bowled, one a delivery that was not legal, and one is not
    // waiting.
    const struct {
        int overs;
        int legalBalls;
        int deliveries;
        std::uint16_t waiting;
        bool offered;
    } cases[] = {
        {79, 0, 0, 1, false}, {80, 0, 0, 1, true},  {95, 0, 0, 1, true},
        {85, 2, 2, 0, false}, {85, 0, 1, 1, false}, {85, 0, 0, 0, false},
    };
    // The match option of the over end plays no part here.
    Options.oversBeforeNewBall = 85;
    for (const auto& c : cases) {
        Current.ballOvers = std::uint16_t(c.overs);
        Current.legalBalls = std::uint16_t(c.legalBalls);
        DeliveryStepCount = std::uint16_t(c.deliveries);
        WaitingForClick = c.waiting;
        ShownBox shown;
        // The new ball is clicked in every case, offered or not, so a hidden control that still
        // reacted would be noticed.
        Run({Look(shown), DialogAction::click(kNewBall), DialogAction::click(kOk)});
        EXPECT_EQ(shown.newBallShown, c.offered) << c.overs << " " << c.legalBalls;
        EXPECT_EQ(shown.newBallEnabled, c.offered) << c.overs << " " << c.legalBalls;
        EXPECT_EQ(shown.newBallText, "Take new ball");
        // A click on the hidden box takes nothing.
        const int overs = Current.ballOvers;
        // Taking the ball sets its age to 0, and otherwise the age must be exactly what the case
        // put in.
        EXPECT_EQ(overs, c.offered ? 0 : c.overs) << c.overs << " " << c.legalBalls;
    }
}

TEST_F(NewBowlerBox, ANewBallTakenIsRecordedAnnouncedAndLeavesTheAggressionsAlone) {
    // A new ball takes 30 off the bounce but stops at 0. 50 becomes 20 and 30 becomes 0. 12 also
    // becomes 0, where a plain subtraction in 16 unsigned bits would wrap round to 65518.
    const struct {
        int bounce;
        int bounceAfter;
    } cases[] = {{50, 20}, {30, 0}, {12, 0}};
    for (const auto& c : cases) {
        Current.ballOvers = 81;
        Current.ballWear = 81;
        Current.bounce = std::uint16_t(c.bounce);
        // Emptied for each case, so the line found below must come from this run and not from the
        // one before.
        std::memset(Current.highlights, 0, sizeof Current.highlights);
        // The two lists run in opposite directions, 0 to 9 and 10 down to 1, so a reset, a shift
        // or a swap between them would not go unseen.
        for (int p = 0; p < 11; ++p) {
            Current.battingAggression[p] = std::uint16_t(p % 10);
            Current.bowlingAggression[p] = std::uint16_t(10 - p % 10);
        }
        Current.teamAggression[0] = 3;
        Current.teamAggression[1] = 8;
        // A copy of the whole structure, whose arrays are compared byte by byte at the end.
        const CurrentStructure before = Current;
        const int length = CurrentTest->replayLog.length;
        // The bowler is changed after the tick, which must not lose it: both choices have to
        // arrive with the one OK.
        EXPECT_EQ(Run({DialogAction::click(kNewBall), DialogAction::click(kFirstRadio + 4),
                       DialogAction::click(kOk)}),
                  4);
        const BallState after = BallNow();
        EXPECT_EQ(after.overs, 0);
        EXPECT_EQ(after.wear, 0);
        EXPECT_EQ(after.bounce, c.bounceAfter) << c.bounce;
        ASSERT_EQ(after.logLength, length + 1);
        // The old length is the index of the entry just added, and the assertion above makes sure
        // that it exists.
        EXPECT_EQ(CurrentTest->replayLog.data[length], kNewBallMarker);
        // The announcement is looked for in the last highlight line and may have other text around
        // it.
        EXPECT_NE(std::string(Current.highlights[kHighlightLines - 1])
                      .find("Southland have taken the new ball."),
                  std::string::npos);
        EXPECT_EQ(std::memcmp(Current.battingAggression, before.battingAggression,
                              sizeof before.battingAggression),
                  0);
        EXPECT_EQ(std::memcmp(Current.bowlingAggression, before.bowlingAggression,
                              sizeof before.bowlingAggression),
                  0);
        EXPECT_EQ(std::memcmp(Current.teamAggression, before.teamAggression,
                              sizeof before.teamAggression),
                  0);
    }
}

TEST_F(NewBowlerBox, UntickedOrClosedFromItsTitleBarItTakesNoNewBall) {
    // At 90 overs, between overs, the new ball is on offer, so the clicks below reach a live
    // control.
    Current.ballOvers = 90;
    Current.ballWear = 90;
    Current.bounce = 70;
    const BallState before = BallNow();
    // The second click takes the tick away again, so OK has only the bowler to confirm.
    EXPECT_EQ(Run({DialogAction::click(kNewBall), DialogAction::click(kNewBall),
                   DialogAction::click(kOk)}),
              2);
    const BallState unticked = BallNow();
    EXPECT_EQ(unticked.overs, before.overs);
    EXPECT_EQ(unticked.wear, before.wear);
    EXPECT_EQ(unticked.bounce, before.bounce);
    EXPECT_EQ(unticked.logLength, before.logLength);
    // Ticked and then closed, the box must leave everything as it was: a ball taken at the click
    // would show bounce 40 instead of 70.
    EXPECT_EQ(Run({DialogAction::click(kNewBall), DialogAction::click(kFirstRadio + 3),
                   DialogAction::close()}),
              -1);
    const BallState after = BallNow();
    EXPECT_EQ(after.overs, 90);
    EXPECT_EQ(after.bounce, 70);
    EXPECT_EQ(after.logLength, before.logLength);
}

// Kept outside the fixture so that the drawing lambda, which captures nothing, can reach it. It is
// not reset by SetUp, so a test has to zero it before counting.
int BowlersDraws = 0;

class NewBowlerCommand : public NewBowlerBox {
  protected:
    void SetUp() override {
        // The base setup comes first because it creates the main window and the between-overs
        // state that the menu and the command build on.
        NewBowlerBox::SetUp();
        InstallMainMenu();
        MatchScreen screen;
        screen.drawBowlers = [] { ++BowlersDraws; };
        InstallMatchScreen(screen);
        // Wide enough for the bowlers' window to be drawn. At 640 it would not be.
        LayoutWidth = 800;
    }

    // Sets the two gates of the command separately, so each can be closed alone. 1304 is the id of
    // both the menu item and the command it sends.
    static void Open(bool button, bool item) {
        ToolbarButtons.buttons[kNewBowlerButton].state = button ? kButtonNormal : kButtonDisabled;
        platform::EnableMenuItem(1304, item);
    }
};

TEST_F(NewBowlerCommand, OpensTheBoxOnlyWhileItsButtonAndItemAreEnabled) {
    EXPECT_EQ(platform::MenuItemStateOf(1304), platform::MenuItemState::Greyed);
    // One closed gate is enough to stop the command, so both single cases are tried as well as the
    // two together.
    const struct {
        bool button;
        bool item;
    } closed[] = {{false, true}, {true, false}, {false, false}};
    for (const auto& c : closed) {
        Open(c.button, c.item);
        DispatchMenuCommand(1304, 0);
    }
    EXPECT_TRUE(Headless().shownDialogs.empty());
    Open(true, true);
    // Queued only now, after the closed gates have been tried, so this script is there for the one
    // box expected to open.
    Headless().dialogScripts.push_back(
        {"NewBowlerBox", {DialogAction::click(kFirstRadio + 7), DialogAction::click(kOk)}});
    DispatchMenuCommand(1304, 0);
    EXPECT_EQ(Headless().shownDialogs, (std::vector<std::string>{"NewBowlerBox"}));
    const int bowler = Current.bowler;
    // The command, unlike the bare box, stores the answer in Current.bowler.
    EXPECT_EQ(bowler, 7);
}

TEST_F(NewBowlerCommand, WithinAnOverItChangesNoBowler) {
    Open(true, true);
    // Both gates are open here, so it is the state of play that stops the command. {0, 1, 0} has a
    // delivery but no legal ball, {2, 2, 1} is waiting in mid-over, and {0, 0, 0} fails for want
    // of waiting alone.
    const struct {
        int legalBalls;
        int deliveries;
        std::uint16_t waiting;
    } overs[] = {{3, 4, 0}, {0, 1, 0}, {2, 2, 1}, {0, 0, 0}};
    for (const auto& c : overs) {
        Current.legalBalls = std::uint16_t(c.legalBalls);
        DeliveryStepCount = std::uint16_t(c.deliveries);
        WaitingForClick = c.waiting;
        DispatchMenuCommand(1304, 0);
    }
    // No script was queued, and none of the four commands may have opened a box.
    EXPECT_TRUE(Headless().shownDialogs.empty());
    const int bowler = Current.bowler;
    EXPECT_EQ(bowler, 2);
}

TEST_F(NewBowlerCommand, AClosedBoxKeepsTheBowlerAndTheBowlersWindowIsRedrawnWhereItIsShown) {
    Open(true, true);
    // The redraw follows the box even when it was closed without a choice. It depends on the
    // layout alone: 640 has no bowlers' window to draw, while 800 and 1024 have one.
    const struct {
        int layoutWidth;
        int draws;
    } cases[] = {{640, 0}, {800, 1}, {1024, 1}};
    for (const auto& c : cases) {
        LayoutWidth = std::int16_t(c.layoutWidth);
        // Zeroed for each case, so the count is that of a single command.
        BowlersDraws = 0;
        Headless().dialogScripts.push_back(
            {"NewBowlerBox", {DialogAction::click(kFirstRadio + 7), DialogAction::close()}});
        DispatchMenuCommand(1304, 0);
        const int bowler = Current.bowler;
        EXPECT_EQ(bowler, 2) << c.layoutWidth;
        EXPECT_EQ(BowlersDraws, c.draws) << c.layoutWidth;
    }
}

TEST_F(NewBowlerCommand, ItsKeyGoesThroughTheCommand) {
    // With the button disabled the key still leads nowhere once the queue has been emptied, so the
    // command's own gate applies to it.
    Open(false, true);
    DispatchMenuCommand(2204, 0);
    Headless().runUntilIdle();
    EXPECT_TRUE(Headless().shownDialogs.empty());
    Open(true, true);
    // The key's command posts a message instead of opening the box at once. That is why no dialog
    // is listed yet, and why the script can still be queued after the dispatch.
    DispatchMenuCommand(2204, 0);
    EXPECT_TRUE(Headless().shownDialogs.empty());
    Headless().dialogScripts.push_back(
        {"NewBowlerBox", {DialogAction::click(kFirstRadio + 0), DialogAction::click(kOk)}});
    // Handling the queue is what opens the box and plays the script.
    Headless().runUntilIdle();
    EXPECT_EQ(Headless().shownDialogs, (std::vector<std::string>{"NewBowlerBox"}));
    const int bowler = Current.bowler;
    // Row 0 is a real choice and must be stored, not mistaken for having chosen nobody.
    EXPECT_EQ(bowler, 0);
}

} // namespace
