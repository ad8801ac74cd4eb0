// The team aggression box: its captions and bars, the rules of its bars, what OK writes and a
// close does not, when it opens, and the command that opens it.
#include <gtest/gtest.h>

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
#include "shell/team_factor_box.h"
#include "tests/engine/match_fixture.h"
#include "tests/engine/painted_texts.h"
#include "tests/support/headless.h"

namespace {

using platform::DialogAction;
using platform::ScrollRequest;
using platform::WindowId;

// Drives the team aggression box with scripted dialog actions and checks both what it shows and
// what it leaves in Current.teamAggression. A test queues scrolls, looks and a final click or
// close, opens the box, and then compares its answer and the live values. The first fixture calls
// RunTeamFactorBox directly. The derived one adds the main menu and reaches the box through
// command 1303, which needs both a toolbar button and a menu item enabled.
constexpr int kBattingBar = 100;
constexpr int kFieldingBar = 101;
constexpr int kOk = 150;

// What the box showed as it opened.
struct ShownBox {
    std::string caption;
    // Indexed by bar, then 0 for the minimum and 1 for the maximum; bar 0 is the batting bar.
    int range[2][2] = {};
    int positions[2] = {};
    bool okFocused = false;
    std::vector<PaintedText> texts;
};

class TeamFactorBox : public ::testing::Test {
  protected:
    // Both captains are human so that both bars can move, and the two values differ so that a
    // swapped bar or side shows up in the checks.
    void SetUp() override {
        SetUpMatch();
        platform::CreateMainWindow({"Quillmont", {0, 0, 800, 600}, {0, 128, 0}, "", ZovuridProc});
        CurrentSeries.sideControl[kBattingSide] = kHumanCaptain;
        CurrentSeries.sideControl[kFieldingSide] = kHumanCaptain;
        Current.teamAggression[kBattingSide] = 5;
        Current.teamAggression[kFieldingSide] = 7;
    }

    // Runs the box with these steps and then the last one (OK unless told).
    static int Run(std::vector<DialogAction> actions, int force = 1) {
        // The script must be queued before the box opens, since the answer comes from its steps.
        // Each caller ends its own list with the click or close that shuts the box.
        Headless().dialogScripts.push_back({"TeamFactorBox", std::move(actions)});
        const int answer = RunTeamFactorBox(force);
        EXPECT_TRUE(Headless().scriptFaults.empty());
        return answer;
    }

    // Reads the open box at its place in the script, so a look put after a scroll sees the moved
    // bar. The step keeps a reference to the caller's ShownBox, which must outlive the run.
    static DialogAction Look(ShownBox& shown) {
        return DialogAction::look([&shown](WindowId box) {
            shown.caption = platform::WindowText(box);
            // The two bars have neighbouring ids, 100 and 101, so adding the index reaches both.
            for (int bar = 0; bar < 2; ++bar) {
                const platform::WindowRecord* record =
                    platform::FindWindow(platform::ControlWindow(box, kBattingBar + bar));
                shown.range[bar][0] = record->scrollMinimum;
                shown.range[bar][1] = record->scrollMaximum;
                shown.positions[bar] = record->scrollPosition;
            }
            shown.okFocused = Headless().focusedControl == platform::ControlWindow(box, kOk);
            shown.texts = PaintedTexts(box);
        });
    }

    // Takes a side, not a bar: the two orders differ once the innings swaps its sides.
    static int Live(int side) { return Current.teamAggression[side]; }
};

// The box is 300 by 156 pixels on the headless back end, its bars at 39 and 91 pixels down and
// 13 high; each caption stands centred in the room above its bar, rows being 18 pixels.
TEST_F(TeamFactorBox, ItNamesEachSideAboveTheBarOfItsLiveValue) {
    // With the sides swapped, the first bar must follow the batting side of the innings and not
    // the side's number: it shows 7, the value of kFieldingSide, and the second bar shows 5.
    CurrentInnings->battingSide = kFieldingSide;
    CurrentInnings->fieldingSide = kBattingSide;
    ShownBox shown;
    EXPECT_EQ(Run({Look(shown), DialogAction::click(kOk)}), 1);
    EXPECT_EQ(shown.caption, "Team Aggression");
    EXPECT_EQ(shown.positions[0], 7);
    EXPECT_EQ(shown.positions[1], 5);
    for (const auto& range : shown.range) {
        EXPECT_EQ(range[0], 0);
        EXPECT_EQ(range[1], 10);
    }
    EXPECT_TRUE(shown.okFocused);
    // Half the width of 300 gives 150. An 18 pixel row centred in the 39 pixels above the first
    // bar starts at (39 - 18) / 2 = 10. That bar ends at 39 + 13 = 52, which leaves 39 pixels
    // again before 91, so the second caption starts at 52 + 10 = 62.
    const std::vector<PaintedText> expected = {
        {platform::TextAlignment::Centre, 150, 10, "Southland - Batting"},
        {platform::TextAlignment::Centre, 150, 62, "Northland - Bowling"},
    };
    EXPECT_EQ(shown.texts, expected);
}

TEST_F(TeamFactorBox, EachRequestMovesTheBarWithinItsRange) {
    // A line step moves by 1 and a page step by 5, both held within 0 and 10: 3 less 5 gives 0,
    // and 7 plus 5 gives 10. Releasing the thumb takes the given position, with 12 cut to 10,
    // while dragging it to 4 leaves the bar at 9. The end requests leave the bar where it is.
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
        {6, platform::kScrollLeftEnd, 0, 6},       {6, platform::kScrollRightEnd, 0, 6},
        {6, platform::kScrollEnded, 0, 6},         {2, platform::kScrollThumbReleased, 12, 10},
    };
    for (const auto& c : cases) {
        // The bar starts from the live value, which the OK of the previous case has overwritten,
        // so it is set anew each time.
        Current.teamAggression[kBattingSide] = std::uint16_t(c.from);
        ShownBox shown;
        // The look stands before OK so that the bar's position and the value written from it are
        // checked separately.
        Run({DialogAction::scroll(kBattingBar, c.request, c.position), Look(shown),
             DialogAction::click(kOk)});
        EXPECT_EQ(shown.positions[0], c.to) << c.from << " request " << c.request;
        EXPECT_EQ(Live(kBattingSide), c.to) << c.from << " request " << c.request;
        EXPECT_EQ(Live(kFieldingSide), 7);
    }
}

TEST_F(TeamFactorBox, OnlyAComputerCaptainsBarStandsStill) {
    // Both bars are asked for one step to the right. The batting side keeps its human captain and
    // goes from 5 to 6 in each case; the fielding side goes from 7 to 8 for a human or a replayed
    // side and stays at 7 for a computer captain.
    const struct {
        std::uint16_t fieldingControl;
        int fielding;
    } cases[] = {{kComputerCaptain, 7}, {kReplayedSide, 8}, {kHumanCaptain, 8}};
    for (const auto& c : cases) {
        CurrentSeries.sideControl[kFieldingSide] = c.fieldingControl;
        // OK stores the moved values, so without this reset the second case would start its
        // batting bar at 6.
        Current.teamAggression[kBattingSide] = 5;
        Current.teamAggression[kFieldingSide] = 7;
        Run({DialogAction::scroll(kBattingBar, platform::kScrollLineRight),
             DialogAction::scroll(kFieldingBar, platform::kScrollLineRight),
             DialogAction::click(kOk)});
        EXPECT_EQ(Live(kBattingSide), 6) << c.fieldingControl;
        EXPECT_EQ(Live(kFieldingSide), c.fielding) << c.fieldingControl;
    }
}

TEST_F(TeamFactorBox, OnlyOkWritesTheBarsBack) {
    ShownBox shown;
    // The page step takes the batting bar from 5 to 0 and the line step takes the fielding bar
    // from 7 to 6. Closing then answers 0 and leaves 5 and 7 in place, although the bars had
    // moved.
    EXPECT_EQ(Run({DialogAction::scroll(kBattingBar, platform::kScrollPageLeft),
                   DialogAction::scroll(kFieldingBar, platform::kScrollLineLeft), Look(shown),
                   DialogAction::close()}),
              0);
    EXPECT_EQ(shown.positions[0], 0);
    EXPECT_EQ(shown.positions[1], 6);
    EXPECT_EQ(Live(kBattingSide), 5);
    EXPECT_EQ(Live(kFieldingSide), 7);

    // The same steps ended by OK are stored. The fielding side ends at 6 only because the box
    // starts again from the live 7; had the closed run kept its 6, this one would end at 5.
    EXPECT_EQ(Run({DialogAction::scroll(kBattingBar, platform::kScrollPageLeft),
                   DialogAction::scroll(kFieldingBar, platform::kScrollLineLeft),
                   DialogAction::click(kOk)}),
              1);
    EXPECT_EQ(Live(kBattingSide), 0);
    EXPECT_EQ(Live(kFieldingSide), 6);
}

TEST_F(TeamFactorBox, WithoutAutomaticBoxesOnlyTheCommandOpensIt) {
    InstallMatchBoxes();
    // Only this one bit is set here and cleared further down, so the other message options keep
    // their values.
    Options.messageBits = std::uint16_t(Options.messageBits | kNoAutomaticAggressionBoxes);
    // With a force of 0 the option holds the box back, and the answer is 1, the same as for OK. No
    // script is queued because nothing may open.
    EXPECT_EQ(RunTeamFactorBox(0), 1);
    InstalledMatchScreen().runTeamFactorBox();
    EXPECT_TRUE(Headless().shownDialogs.empty());
    // A force of 1 opens the box in spite of the option.
    EXPECT_EQ(Run({DialogAction::close()}, 1), 0);

    Options.messageBits = std::uint16_t(Options.messageBits & ~kNoAutomaticAggressionBoxes);
    Headless().dialogScripts.push_back(
        {"TeamFactorBox",
         {DialogAction::scroll(kBattingBar, platform::kScrollLineRight),
          DialogAction::click(kOk)}});
    InstalledMatchScreen().runTeamFactorBox();
    // One entry comes from the forced run and one from the match screen's hook after the bit was
    // cleared; the two calls that were held back added none.
    EXPECT_EQ(Headless().shownDialogs,
              (std::vector<std::string>{"TeamFactorBox", "TeamFactorBox"}));
    EXPECT_EQ(Live(kBattingSide), 6);
}

class TeamAggressionCommand : public TeamFactorBox {
  protected:
    void SetUp() override {
        // The base set-up runs first, so the main window exists before the menu is installed.
        TeamFactorBox::SetUp();
        InstallMainMenu();
    }

    // Sets the two gates of command 1303 independently, so a test can close either one alone.
    static void Open(bool button, bool item) {
        ToolbarButtons.buttons[kTeamButton].state = button ? kButtonNormal : kButtonDisabled;
        platform::EnableMenuItem(1303, item);
    }
};

TEST_F(TeamAggressionCommand, OpensTheBoxOnlyWhileItsButtonAndItemAreEnabled) {
    const struct {
        bool button;
        bool item;
    } closed[] = {{false, true}, {true, false}, {false, false}};
    // One closed gate is enough to stop the command, so no script is queued for these calls.
    for (const auto& c : closed) {
        Open(c.button, c.item);
        DispatchMenuCommand(1303, 0);
    }
    EXPECT_TRUE(Headless().shownDialogs.empty());
    Open(true, true);
    // A page step from 7 would reach 12 and is cut to 10, which shows that the command opened the
    // box and its OK was stored.
    Headless().dialogScripts.push_back(
        {"TeamFactorBox",
         {DialogAction::scroll(kFieldingBar, platform::kScrollPageRight),
          DialogAction::click(kOk)}});
    DispatchMenuCommand(1303, 0);
    EXPECT_EQ(Headless().shownDialogs, (std::vector<std::string>{"TeamFactorBox"}));
    EXPECT_EQ(Live(kFieldingSide), 10);
}

// Counts the calls of the drawing hook; it is cleared before each case.
int AggressionWindowDraws = 0;

TEST_F(TeamAggressionCommand, TheAggressionWindowIsRedrawnWhereTheLayoutHasOne) {
    MatchScreen screen;
    screen.drawAggressionWindow = [] { ++AggressionWindowDraws; };
    InstallMatchScreen(screen);
    Open(true, true);
    // At a layout width of 640 there is no aggression window and so no redraw; the wider two get
    // exactly one. The box is closed without OK, so the redraw does not depend on values having
    // been written.
    const struct {
        int layoutWidth;
        int draws;
    } cases[] = {{640, 0}, {800, 1}, {1280, 1}};
    for (const auto& c : cases) {
        LayoutWidth = std::int16_t(c.layoutWidth);
        AggressionWindowDraws = 0;
        Headless().dialogScripts.push_back({"TeamFactorBox", {DialogAction::close()}});
        DispatchMenuCommand(1303, 0);
        EXPECT_EQ(AggressionWindowDraws, c.draws) << c.layoutWidth;
    }
}

TEST_F(TeamAggressionCommand, ItsKeyGoesThroughTheCommand) {
    // The item starts greyed once the menu is installed, so both gates must be opened before the
    // key's command can lead anywhere.
    EXPECT_EQ(platform::MenuItemStateOf(1303), platform::MenuItemState::Greyed);
    Open(true, true);
    DispatchMenuCommand(2203, 0);
    // Command 2203 does not open the box at once: the box appears only when the queue is run, so
    // its script can still be added after the dispatch.
    EXPECT_TRUE(Headless().shownDialogs.empty());
    Headless().dialogScripts.push_back({"TeamFactorBox", {DialogAction::click(kOk)}});
    Headless().runUntilIdle();
    EXPECT_EQ(Headless().shownDialogs, (std::vector<std::string>{"TeamFactorBox"}));
}

} // namespace
