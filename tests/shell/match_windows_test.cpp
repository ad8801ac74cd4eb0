// The match windows: which of them each layout width shows and where, their repaint and the
// in-match controls shown and hidden with an innings.
#include <gtest/gtest.h>

#include <string>

#include "data/none.h"
#include "data/options_record.h"
#include "data/state.h"
#include "engine/state.h"
#include "platform/controls.h"
#include "platform/drawing.h"
#include "platform/message_queue.h"
#include "platform/windows.h"
#include "shell/in_match_controls.h"
#include "shell/match_layout.h"
#include "shell/match_windows.h"
#include "shell/state.h"
#include "tests/shell/match_windows_fixture.h"
#include "tests/support/headless.h"

namespace {

using platform::Rect;

// A window's place as (x, y, width, height); width 0 for a window the layout leaves off.
struct Place {
    int x, y, width, height;
};

struct LayoutCase {
    int width;
    int height;
    Place places[kMatchWindowCount]; // in the order of MatchWindowIndex
};

// With the headless font the line height is 18, so five lines are 90 pixels; the heights are
// those of the layout sizes' faces.
const LayoutCase kLayouts[] = {
    {640,
     480,
     {{-1, 390, 640, 91},
      {-1, 32, 640, 359},
      {0, 0, 638, 32},
      {0, 0, 0, 0},
      {0, 0, 0, 0},
      {0, 0, 0, 0},
      {0, 0, 0, 0},
      {0, 0, 0, 0},
      {0, 0, 0, 0}}},
    {800,
     600,
     {{161, 390, 639, 91},
      {161, 32, 639, 360},
      {162, 0, 638, 32},
      {0, 0, 0, 0},
      {161, 480, 640, 121},
      {-1, -1, 163, 602},
      {0, 0, 0, 0},
      {0, 0, 0, 0},
      {0, 0, 0, 0}}},
    {1024,
     768,
     {{160, 390, 640, 90},
      {160, 32, 640, 358},
      {160, 0, 640, 32},
      {800, 0, 224, 480},
      {160, 480, 640, 150},
      {0, 0, 160, 630},
      {160, 630, 640, 138},
      {800, 480, 224, 288},
      {0, 630, 160, 138}}},
    {1152,
     864,
     {{191, 390, 640, 90},
      {191, 32, 640, 358},
      {191, 0, 640, 32},
      {831, 0, 320, 480},
      {191, 480, 640, 150},
      {0, 0, 191, 630},
      {191, 630, 640, 234},
      {831, 480, 320, 384},
      {0, 630, 192, 234}}},
    {1280,
     1024,
     {{320, 390, 640, 90},
      {320, 32, 640, 358},
      {320, 0, 640, 32},
      {960, 0, 320, 630},
      {320, 480, 640, 150},
      {0, 0, 320, 630},
      {320, 630, 640, 394},
      {960, 630, 320, 394},
      {0, 630, 320, 394}}},
};

// Indexed by MatchWindowIndex, like LayoutCase::places, and used only to label failures; an entry
// out of order would blame the wrong window.
const char* const kWindowNames[kMatchWindowCount] = {
    "Scoreboard", "Over",       "Menu",    "Scorecard",    "Bowlers",
    "Aggression", "Highlights", "Session", "Match header",
};

// Turns the edges the platform keeps into a corner and a size, the form of the tables. The 640
// layout's Scoreboard, {-1, 390, 640, 91}, is thus a rectangle from -1 to 639 across and from 390
// to 481 down.
Place PlaceOf(platform::WindowId window) {
    const Rect rect = platform::WindowRectangle(window);
    return {rect.left, rect.top, rect.width(), rect.height()};
}

// Compares the four numbers one by one, so that a failure tells which edge or size is off; the
// caller's SCOPED_TRACE tells which window.
void ExpectPlace(platform::WindowId window, const Place& expected) {
    const Place place = PlaceOf(window);
    EXPECT_EQ(place.x, expected.x);
    EXPECT_EQ(place.y, expected.y);
    EXPECT_EQ(place.width, expected.width);
    EXPECT_EQ(place.height, expected.height);
}

class MatchWindowLayout : public MatchWindowsTest {};

// Runs each row of kLayouts through a fresh set of windows. The 640 row keeps three windows, the
// 800 row five and the wider ones all nine.
TEST_F(MatchWindowLayout, EachLayoutWidthPlacesItsWindowsAndLeavesTheOthersOff) {
    for (const LayoutCase& layout : kLayouts) {
        SCOPED_TRACE(testing::Message() << "layout " << layout.width);
        OpenWindows(layout.width, layout.height);
        LayoutMatchWindows(false);
        for (int i = 0; i < kMatchWindowCount; ++i) {
            SCOPED_TRACE(kWindowNames[i]);
            const platform::WindowId window = MatchWindow(MatchWindowIndex(i));
            ExpectPlace(window, layout.places[i]);
            // A width of 0 in the table is the mark for a window left off, which has to be
            // disabled as well as empty: at 640 the Scorecard fails if it is either placed or
            // enabled.
            EXPECT_EQ(platform::IsWindowEnabled(window), layout.places[i].width != 0);
        }
        // Both halves start over before the next width: the back end's windows and the shell's
        // record of them. Creating is a no-op while match windows are recorded, so without the
        // second call the next pass would go on with ids of windows that are gone.
        Headless().reset();
        ResetMatchWindows();
    }
}

TEST_F(MatchWindowLayout, AWidthBetweenLayoutsTakesTheLayoutBelowIt) {
    struct Case {
        int width, layout;
    };
    // The cases lie around the steps: 600 is below the narrowest layout and still takes it, 799 is
    // the last width before 800, and 1366 is beyond the widest.
    const Case cases[] = {{600, 640}, {698, 640}, {799, 640}, {1100, 1024}, {1366, 1280}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "width " << c.width);
        // Height 700 and line height 18 are the same in both calls, so a difference between the
        // results can come only from the width.
        const MatchLayout between = MatchLayoutFor(c.width, 700, 18);
        const MatchLayout layout = MatchLayoutFor(c.layout, 700, 18);
        for (int i = 0; i < kMatchWindowCount; ++i) {
            SCOPED_TRACE(kWindowNames[i]);
            EXPECT_EQ(between.shown[i], layout.shown[i]);
            EXPECT_EQ(between.windows[i].left, layout.windows[i].left);
            EXPECT_EQ(between.windows[i].right, layout.windows[i].right);
            EXPECT_EQ(between.windows[i].bottom, layout.windows[i].bottom);
        }
        // Two layouts that show nothing would also be equal; the menu, shown at every width, rules
        // that out.
        EXPECT_TRUE(between.shown[kMenuWindow]);
    }
}

// Lays out twice on the same windows, with only LayoutWidth changed in between. The second layout
// must therefore undo what the first one did, not merely skip the windows it has no place for.
TEST_F(MatchWindowLayout, ANarrowerLayoutTakesTheWiderWindowsOffAgain) {
    OpenWindows(1024, 768);
    LayoutMatchWindows(false);
    LayoutWidth = 800;
    LayoutMatchWindows(false);
    // These four have a place in the 1024 row of kLayouts and width 0 in the 800 row.
    for (const MatchWindowIndex index :
         {kScorecardWindow, kHighlightsWindow, kSessionWindow, kMatchHeaderWindow}) {
        SCOPED_TRACE(kWindowNames[index]);
        EXPECT_FALSE(platform::IsWindowEnabled(MatchWindow(index)));
        EXPECT_TRUE(platform::WindowRectangle(MatchWindow(index)).empty());
    }
    // The Bowlers window belongs to both layouts, so the narrower one must not switch it off with
    // the others.
    EXPECT_TRUE(platform::IsWindowEnabled(MatchWindow(kBowlersWindow)));
}

TEST_F(MatchWindowLayout, TheScrollBarsStandInTheRowsOfTheAggressionWindow) {
    struct Case {
        int width, height;
        int left, barWidth;
        // A top is the offset plus a row number times the step, with bars 0, 8 and 9 in rows 4, 42
        // and 45. At 800 that gives -4 + 4 * 13 = 48, -4 + 42 * 13 = 542 and -4 + 45 * 13 = 581;
        // at 1024 the first is 11 + 4 * 13 = 63.
        int first, ninth, tenth; // tops of scroll bars 0, 8 and 9
    };
    // 800: rows over 600 pixels, step 13, offset -4; 1024 and 1280: over 630 pixels, step 13,
    // offset 11.
    const Case cases[] = {
        {800, 600, 10, 142, 48, 542, 581},
        {1024, 768, 10, 140, 63, 557, 596},
        {1280, 1024, 40, 240, 63, 557, 596},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "layout " << c.width);
        OpenWindows(c.width, c.height);
        LayoutMatchWindows(false);
        const int tops[] = {c.first, c.ninth, c.tenth};
        // The bars are not evenly spaced: 8 to 9 is three rows, but 0 to 8 is 38 rows, more than
        // eight gaps of three. The last two bars are checked for that reason, as one gap does not
        // give the others.
        const int bars[] = {0, 8, 9};
        for (int k = 0; k < 3; ++k) {
            const platform::WindowId bar = MatchWindows.aggressionScrollBars[bars[k]];
            // The height of 12 is one pixel less than the row step of 13.
            ExpectPlace(bar, {c.left, tops[k], c.barWidth, 12});
            // Placing a bar does not enable it, and ShowInMatchControls leaves it disabled too.
            EXPECT_FALSE(platform::IsWindowEnabled(bar));
        }
        Headless().reset();
        ResetMatchWindows();
    }
}

// A second create must report the same success, 1, and keep both the number of windows and their
// ids. The rest of the test looks at the controls as they are made, before a layout has moved
// them.
TEST_F(MatchWindowLayout, CreatingAgainMakesNothingNew) {
    OpenWindows(640, 480);
    const std::size_t windows = platform::ChildWindows(platform::MainWindow()).size();
    const platform::WindowId over = MatchWindow(kOverWindow);
    EXPECT_EQ(CreateMatchWindows(platform::MainWindow()), 1);
    EXPECT_EQ(platform::ChildWindows(platform::MainWindow()).size(), windows);
    EXPECT_EQ(MatchWindow(kOverWindow), over);
    // The innings buttons and scroll bars exist by now as well, so a count of exactly the match
    // windows means that the controls are not children of the main window.
    EXPECT_EQ(windows, std::size_t(kMatchWindowCount));
    const platform::WindowId button = MatchWindows.inningsButtons[2];
    // Index 2 goes with control id 3002 and, below, with a top of 30, two button heights of 15
    // down.
    EXPECT_EQ(platform::FindWindow(button)->controlId, 3002);
    EXPECT_FALSE(platform::IsWindowVisible(button));
    ExpectPlace(button, {0, 30, 15, 15});
    // This is where the bar stands until LayoutMatchWindows puts it in its row; at 800, for
    // example, bar 0 ends up at a top of 48.
    ExpectPlace(MatchWindows.aggressionScrollBars[1], {8, 15, 142, 12});
}

class MatchWindowRepaint : public MatchWindowsTest {};

TEST_F(MatchWindowRepaint, WindowsOffTheLayoutAreNotRepainted) {
    struct Case {
        int width, height;
        MatchWindowIndex window;
    };
    const Case cases[] = {
        {640, 480, kBowlersWindow},   {640, 480, kAggressionWindow},  {640, 480, kScorecardWindow},
        {800, 600, kScorecardWindow}, {800, 600, kMatchHeaderWindow}, {800, 600, kHighlightsWindow},
        {800, 600, kSessionWindow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " " << kWindowNames[c.window]);
        OpenWindows(c.width, c.height);
        // Given a place by hand, so that only the layout width keeps them off.
        platform::MoveWindow(MatchWindow(c.window), {0, 0, 100, 100});
        // Cleared so that a repaint which sets the flag before it looks at the layout is caught
        // below.
        MatchWindows.eraseFlags[c.window] = 0;
        ForgetDrawing();
        RepaintMatchWindow(MatchWindow(c.window), true);
        // Looks at the whole log and not just at this window, so that drawing on a neighbour would
        // fail too.
        EXPECT_TRUE(Headless().drawCalls.empty());
        EXPECT_EQ(MatchWindows.eraseFlags[c.window], 0);
        Headless().reset();
        ResetMatchWindows();
    }
}

// The Scoreboard is part of the 1024 layout, but LayoutMatchWindows has not run and it still has
// no size. Only the empty rectangle can stop this repaint, where the test before relies on the
// width alone.
TEST_F(MatchWindowRepaint, AWindowOfNoSizeKeepsItsEraseFlag) {
    OpenWindows(1024, 768);
    MatchWindows.eraseFlags[kScoreboardWindow] = 0;
    RepaintMatchWindow(MatchWindow(kScoreboardWindow), true);
    EXPECT_EQ(MatchWindows.eraseFlags[kScoreboardWindow], 0);
    EXPECT_TRUE(DrawnOn(MatchWindow(kScoreboardWindow)).empty());
}

// Repaints each window twice, with erasing and without. The background fill must come first in the
// one case, or it would cover what was drawn before it, and be absent in the other.
TEST_F(MatchWindowRepaint, EachWindowFillsItsFaceOnlyWhileItsFlagIsSet) {
    OpenWindows(1024, 768);
    LayoutMatchWindows(false);
    struct Case {
        MatchWindowIndex window;
        platform::Colour fill;
    };
    const Case cases[] = {
        {kScoreboardWindow, {128, 128, 128}}, {kMenuWindow, {192, 192, 192}},
        {kBowlersWindow, {128, 128, 128}},    {kHighlightsWindow, {0, 0, 0}},
        {kSessionWindow, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(kWindowNames[c.window]);
        const platform::WindowId window = MatchWindow(c.window);
        // The fill is compared with the client size, since the outer rectangle can include a
        // border.
        const platform::Size client = platform::ClientSize(window);
        ForgetDrawing();
        RepaintMatchWindow(window, true);
        const auto calls = DrawnOn(window);
        // Stops the test before calls[0] is read from an empty list.
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls[0].kind, platform::DrawCall::Kind::FillRect);
        EXPECT_EQ(calls[0].rect.right, client.width);
        EXPECT_EQ(calls[0].rect.bottom, client.height);
        EXPECT_EQ(calls[0].colour, c.fill);
        // The flag is still 1 after the painting, unlike that of the Over window, which its own
        // painting clears.
        EXPECT_EQ(MatchWindows.eraseFlags[c.window], 1);
        ForgetDrawing();
        RepaintMatchWindow(window, false);
        // Other drawing may remain without the flag; only fills are ruled out, so text or lines do
        // not fail the test.
        for (const platform::DrawCall& call : DrawnOn(window)) {
            EXPECT_NE(call.kind, platform::DrawCall::Kind::FillRect);
        }
    }
}

TEST_F(MatchWindowRepaint, TheOverWindowIsAlwaysGreenAndClearsItsFlag) {
    OpenWindows(640, 480);
    LayoutMatchWindows(false);
    // The layout has already painted the window, or left its flag clear, so the 0 at the end of
    // the test is compared with a known start.
    EXPECT_EQ(MatchWindows.eraseFlags[kOverWindow], 0);
    ForgetDrawing();
    RepaintMatchWindow(MatchWindow(kOverWindow), true);
    const auto calls = DrawnOn(MatchWindow(kOverWindow));
    // One call means that the green is all the window draws here, with no separate background fill
    // under it.
    ASSERT_EQ(calls.size(), 1u);
    // The face is 638 by 357 inside the border; the green reaches one pixel further.
    EXPECT_EQ(calls[0].rect.right, 639);
    EXPECT_EQ(calls[0].rect.bottom, 358);
    EXPECT_EQ(calls[0].colour, (platform::Colour{0, 128, 0}));
    EXPECT_EQ(MatchWindows.eraseFlags[kOverWindow], 0);
}

TEST_F(MatchWindowRepaint, TheMainWindowRepaintsWithItsOwnFlag) {
    OpenWindows(640, 480);
    // Drops what creating the windows sent, so that the count below is of this repaint alone.
    mainMessages.clear();
    MainWindowEraseFlag = 0;
    RepaintMainWindow();
    EXPECT_EQ(MainWindowEraseFlag, 1);
    // The paint message is here without the queue being run, so RepaintMainWindow delivers it
    // before it returns.
    ASSERT_EQ(mainMessages.size(), 1u);
    EXPECT_EQ(mainMessages[0].number, platform::kPaintMessage);
}

TEST_F(MatchWindowRepaint, TheGreenFillLeavesTheCallersRectangleAsItWas) {
    OpenWindows(640, 480);
    platform::DrawingContext context(MatchWindow(kOverWindow));
    const Rect rect{10, 20, 30, 40};
    // The fill takes in the right and bottom edges: 10, 20, 30, 40 is drawn as 10, 20, 31, 41,
    // while the caller's own rectangle keeps 30 and 40.
    FillGreenRect(context, rect);
    EXPECT_EQ(rect.right, 30);
    EXPECT_EQ(rect.bottom, 40);
    const auto calls = DrawnOn(MatchWindow(kOverWindow));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].rect.left, 10);
    EXPECT_EQ(calls[0].rect.top, 20);
    EXPECT_EQ(calls[0].rect.right, 31);
    EXPECT_EQ(calls[0].rect.bottom, 41);
}

// Posts a right click to each window and counts what the main window gets. For a window that keeps
// its clicks the count must be 0, so no other message may reach the main window either.
TEST_F(MatchWindowRepaint, ClicksOnTheWindowsThatPassThemReachTheMainWindow) {
    OpenWindows(1024, 768);
    LayoutMatchWindows(false);
    struct Case {
        MatchWindowIndex window;
        bool passed;
    };
    const Case cases[] = {{kOverWindow, true},        {kScoreboardWindow, true},
                          {kHighlightsWindow, true},  {kBowlersWindow, true},
                          {kAggressionWindow, false}, {kMenuWindow, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(kWindowNames[c.window]);
        mainMessages.clear();
        // The position is passed on as it was packed, still relative to the window clicked. For
        // the Over window at (160, 32) it stays (5, 7) and does not become (165, 39).
        const std::int32_t at = platform::PackPosition(5, 7);
        platform::PostWindowMessage(MatchWindow(c.window),
                                    {platform::kRightButtonUpMessage, 3, at});
        // A posted message waits in the queue; nothing reaches a handler until it is run.
        Headless().runUntilIdle();
        ASSERT_EQ(mainMessages.size(), c.passed ? 1u : 0u);
        if (c.passed) {
            EXPECT_EQ(mainMessages[0].number, platform::kRightButtonUpMessage);
            EXPECT_EQ(mainMessages[0].wParam, 3u);
            EXPECT_EQ(mainMessages[0].lParam, at);
        }
    }
}

class InMatchControls : public MatchWindowsTest {
  protected:
    // An innings in which side 1 fields with four bowlers listed, watched by a person.
    void SetUpInnings(int width, int height) {
        OpenWindows(width, height);
        LayoutMatchWindows(false);
        // The in-match code works on the current test and innings, so both pointers have to be set
        // before controls are shown.
        CurrentTest = &CurrentSeries.tests[0];
        CurrentInnings = &CurrentTest->innings[0];
        CurrentInnings->fieldingSide = 1;
        for (int i = 0; i < 11; ++i) {
            // The second index is the side. Side 1, which fields, gets entries 6 to 9 and then
            // kNone16, which makes four bowlers; side 0 gets a valid number in all eleven rows, so
            // reading the wrong side would count more than four.
            Current.bowlerList[i][1] = i < 4 ? std::uint16_t(6 + i) : kNone16;
            Current.bowlerList[i][0] = std::uint16_t(i);
        }
        // Without this bit ShowInMatchControls returns with nothing changed, as
        // WithNobodyWatchingNothingChanges shows.
        Options.gameBits |= kWatchComputerSeries;
    }
};

TEST_F(InMatchControls, TheFieldingSidesBowlersGetButtonsAndTheScrollBarsShow) {
    SetUpInnings(800, 600);
    ShowInMatchControls();
    const std::uint16_t count = Current.bowlerButtonCount;
    EXPECT_EQ(count, 4);
    for (int i = 0; i < kBowlerButtonCount; ++i) {
        SCOPED_TRACE(testing::Message() << "bowler button " << i);
        const platform::WindowId button = MatchWindows.bowlerButtons[i];
        // Buttons 0 to 3 belong to the four listed bowlers; those from 4 on must be neither
        // visible nor enabled.
        EXPECT_EQ(platform::IsWindowVisible(button), i < 4);
        EXPECT_EQ(platform::IsWindowEnabled(button), i < 4);
    }
    // The bars show values without taking input: visible, disabled, and with a range of 0 to 10.
    for (const platform::WindowId bar : MatchWindows.aggressionScrollBars) {
        EXPECT_TRUE(platform::IsWindowVisible(bar));
        EXPECT_FALSE(platform::IsWindowEnabled(bar));
        EXPECT_EQ(platform::FindWindow(bar)->scrollMinimum, 0);
        EXPECT_EQ(platform::FindWindow(bar)->scrollMaximum, 10);
    }
}

// The 640 layout has neither a Bowlers nor an Aggression window to hold the controls. The count is
// still brought up to date, so it must not depend on the width.
TEST_F(InMatchControls, NothingShowsAtTheNarrowestLayoutButTheBowlersAreCounted) {
    SetUpInnings(640, 480);
    ShowInMatchControls();
    const std::uint16_t count = Current.bowlerButtonCount;
    EXPECT_EQ(count, 4);
    for (const platform::WindowId button : MatchWindows.bowlerButtons) {
        EXPECT_FALSE(platform::IsWindowVisible(button));
    }
    for (const platform::WindowId bar : MatchWindows.aggressionScrollBars) {
        EXPECT_FALSE(platform::IsWindowVisible(bar));
    }
}

TEST_F(InMatchControls, WithNobodyWatchingNothingChanges) {
    SetUpInnings(800, 600);
    Options.gameBits &= ~kWatchComputerSeries;
    // A count of 9 is one this innings cannot give, so a recount to 4 would be noticed.
    Current.bowlerButtonCount = 9;
    ShowInMatchControls();
    const std::uint16_t count = Current.bowlerButtonCount;
    EXPECT_EQ(count, 9);
    for (const platform::WindowId button : MatchWindows.bowlerButtons) {
        EXPECT_FALSE(platform::IsWindowVisible(button));
    }
}

// Puts every control on first and clears every erase flag, so that whatever is hidden or set
// afterwards is the work of HideInMatchControls.
TEST_F(InMatchControls, TheEndOfAnInningsHidesEveryControlAndRepaintsTheWindows) {
    SetUpInnings(1024, 768);
    ShowInMatchControls();
    LayoutMatchWindows(true);
    // Shown by hand, because a hidden button would pass the checks below whether or not it was
    // dealt with.
    for (const platform::WindowId button : MatchWindows.inningsButtons) {
        platform::ShowWindow(button, true);
        platform::EnableWindow(button, true);
    }
    for (int i = 0; i < kMatchWindowCount; ++i) {
        MatchWindows.eraseFlags[i] = 0;
    }
    ForgetDrawing();
    HideInMatchControls();
    // Pointers to the first elements let one loop walk both arrays, ten controls in each.
    for (const auto* controls :
         {&MatchWindows.bowlerButtons[0], &MatchWindows.aggressionScrollBars[0]}) {
        for (int i = 0; i < 10; ++i) {
            EXPECT_FALSE(platform::IsWindowVisible(controls[i]));
            EXPECT_FALSE(platform::IsWindowEnabled(controls[i]));
        }
    }
    for (const platform::WindowId button : MatchWindows.inningsButtons) {
        EXPECT_FALSE(platform::IsWindowVisible(button));
        EXPECT_FALSE(platform::IsWindowEnabled(button));
    }
    for (int i = 0; i < kMatchWindowCount; ++i) {
        SCOPED_TRACE(kWindowNames[i]);
        // The Over window is left as it stands; every other one is repainted from its background.
        EXPECT_EQ(MatchWindows.eraseFlags[i], i == kOverWindow ? 0 : 1);
    }
    // The flags show only that a repaint was asked for; this shows that drawing took place.
    EXPECT_FALSE(DrawnOn(MatchWindow(kMenuWindow)).empty());
}

TEST_F(InMatchControls, AfterATestTheWindowsRestAtSizeZero) {
    SetUpInnings(1280, 1024);
    // The layout in SetUpInnings may have sent messages; the count at the end is for
    // RestMatchWindows alone.
    mainMessages.clear();
    RestMatchWindows();
    for (int i = 0; i < kMatchWindowCount; ++i) {
        SCOPED_TRACE(kWindowNames[i]);
        EXPECT_FALSE(platform::IsWindowEnabled(MatchWindow(MatchWindowIndex(i))));
        EXPECT_TRUE(platform::WindowRectangle(MatchWindow(MatchWindowIndex(i))).empty());
    }
    // With the match windows gone the main window's whole face is bare, so it is repainted from
    // its background, once and not once for each window.
    EXPECT_EQ(MainWindowEraseFlag, 1);
    EXPECT_EQ(mainMessages.size(), 1u);
}

// LayoutMatchWindows(true) shows the controls by itself, with no call to ShowInMatchControls.
// Buttons 3 and 4 lie on either side of the count of four, and bar 9 is the last one.
TEST_F(InMatchControls, LayingOutWithControlsShowsThem) {
    SetUpInnings(800, 600);
    LayoutMatchWindows(true);
    EXPECT_TRUE(platform::IsWindowVisible(MatchWindows.bowlerButtons[3]));
    EXPECT_FALSE(platform::IsWindowVisible(MatchWindows.bowlerButtons[4]));
    EXPECT_TRUE(platform::IsWindowVisible(MatchWindows.aggressionScrollBars[9]));
}

} // namespace
