// The Aggression window's texts and bars, and the bars a captain may move.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/series_record.h"
#include "data/state.h"
#include "engine/state.h"
#include "engine/test_commands.h"
#include "platform/controls.h"
#include "platform/windows.h"
#include "shell/aggression_window.h"
#include "shell/match_layout.h"
#include "shell/match_window_hooks.h"
#include "shell/match_windows.h"
#include "tests/engine/match_fixture.h"
#include "tests/shell/match_windows_fixture.h"
#include "tests/support/headless.h"

namespace {

using platform::Colour;
using platform::DrawCall;

// Colours tie a name to its player throughout the window: the first batsman shown is white and the
// second yellow, the first bowler purple and the second dark red. Black is for the words between
// the names.
constexpr Colour kWhite{255, 255, 255};
constexpr Colour kYellow{255, 255, 0};
constexpr Colour kBlack{0, 0, 0};
constexpr Colour kPurple{128, 0, 128};
constexpr Colour kDarkRed{128, 0, 0};
constexpr Colour kCyan{0, 255, 255};
constexpr Colour kBrightGreen{0, 255, 0};
// The largest value of an unsigned 16-bit field marks a pairing nobody has set. Nought cannot do
// so, because it is a real aggression.
constexpr int kUnset = 65535;

// Batsmen 3 and 4 at the crease against bowlers 9 and 10, each with his own aggression.
class AggressionWindow : public MatchWindowsTest {
  protected:
    // Sets up the match and the windows for two kinds of captain. The state is filled in before
    // the windows are created, and the window's handle can be fetched only after that. A test
    // changes the state further after this call and then draws.
    void Open(int battingControl, int fieldingControl) {
        SetUpMatch();
        CurrentSeries.sideControl[kBattingSide] = std::uint16_t(battingControl);
        CurrentSeries.sideControl[kFieldingSide] = std::uint16_t(fieldingControl);
        Options.gameBits |= kWatchComputerSeries;
        Current.shownBatsmen[0] = 3;
        Current.shownBatsmen[1] = 4;
        Current.bowler = 9;
        Current.otherBowler = 10;
        // The four players and two teams have six different values, so a bar that read the wrong
        // one would show it.
        Current.battingAggression[3] = 1;
        Current.battingAggression[4] = 2;
        Current.bowlingAggression[9] = 7;
        Current.bowlingAggression[10] = 8;
        Current.teamAggression[kBattingSide] = 4;
        Current.teamAggression[kFieldingSide] = 6;
        // With every pairing unset, a value found in these tables later was put there by the test
        // or by the code under test.
        for (auto& row : Current.setBattingAggression) {
            std::fill(std::begin(row), std::end(row), kUnset);
        }
        for (auto& row : Current.setBowlingAggression) {
            std::fill(std::begin(row), std::end(row), kUnset);
        }
        // A bar moves only while the button of its kind is open, so all three are opened here and
        // a test closes the one it needs.
        for (const int button : {kBattingButton, kBowlingButton, kTeamButton}) {
            ToolbarButtons.buttons[button].state = kButtonNormal;
        }
        // At 1024 by 720 the window's face is 158 by 580: rows of 12 pixels from y 14.
        OpenWindows(1024, 720);
        LayoutMatchWindows(true);
        InstallMatchWindows();
        window = MatchWindow(kAggressionWindow);
        // Creating and laying out the windows may draw on them. Forgetting that leaves only what
        // the test itself causes.
        ForgetDrawing();
    }

    // The bars' control numbers run on from the first. Bars 0 to 3 are the batsmen against each
    // bowler, 4 to 7 the bowlers against each batsman, 8 the batting team and 9 the fielding team.
    int Bar(int bar) const {
        return platform::ScrollPosition(window, kFirstAggressionScrollBarId + bar);
    }

    std::vector<int> Bars() const {
        std::vector<int> values;
        for (int bar = 0; bar < kAggressionScrollBarCount; ++bar) {
            values.push_back(Bar(bar));
        }
        return values;
    }

    // Goes through the window's own message handling and does not call the handler directly. The
    // position matters only for the thumb requests, so the line and page requests leave it at
    // nought.
    void Scroll(int bar, platform::ScrollRequest request, int position = 0) {
        platform::SendWindowMessage(window, {platform::kHorizontalScrollMessage,
                                             platform::PackScroll(request, position),
                                             kFirstAggressionScrollBarId + bar});
    }

    platform::WindowId window = platform::kNoWindow;
};

TEST_F(AggressionWindow, NamesThePairingsAndTheSquads) {
    Open(kComputerCaptain, kComputerCaptain);

    DrawAggressionWindow();

    struct Expected {
        int row;
        std::string text;
        Colour colour;
    };
    // Each pairing takes five rows: name, words and name on the first three, then two without
    // text. The eight pairings start on rows 0, 5, 10 and so on to 35, and the teams follow on
    // rows 40 and 43.
    const Expected expected[] = {
        {0, "N3", kWhite},        {1, "facing", kBlack},           {2, "S9", kPurple},
        {5, "N3", kWhite},        {6, "facing", kBlack},           {7, "S10", kDarkRed},
        {10, "N4", kYellow},      {11, "facing", kBlack},          {12, "S9", kPurple},
        {15, "N4", kYellow},      {16, "facing", kBlack},          {17, "S10", kDarkRed},
        {20, "S9", kPurple},      {21, "bowling to", kBlack},      {22, "N3", kWhite},
        {25, "S9", kPurple},      {26, "bowling to", kBlack},      {27, "N4", kYellow},
        {30, "S10", kDarkRed},    {31, "bowling to", kBlack},      {32, "N3", kWhite},
        {35, "S10", kDarkRed},    {36, "bowling to", kBlack},      {37, "N4", kYellow},
        {40, "Northland", kCyan}, {43, "Southland", kBrightGreen},
    };
    std::vector<DrawCall> texts;
    for (const DrawCall& call : DrawnOn(window)) {
        if (call.kind == DrawCall::Kind::Text) {
            texts.push_back(call);
        }
    }
    // Asserted, not just expected, because the loop uses the same index for both lists.
    ASSERT_EQ(texts.size(), std::size(expected));
    for (std::size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(expected[i].text);
        EXPECT_EQ(texts[i].text, expected[i].text);
        // The middle of a face 158 pixels wide.
        EXPECT_EQ(texts[i].at.x, 79);
        // Row 10, for instance, is at 14 + 12 * 10 = 134.
        EXPECT_EQ(texts[i].at.y, 14 + 12 * expected[i].row);
        EXPECT_EQ(texts[i].colour, expected[i].colour);
        EXPECT_EQ(texts[i].alignment, platform::TextAlignment::Centre);
        EXPECT_FALSE(texts[i].opaque);
    }
    // The grey background must be the first thing drawn, since a fill made later would cover the
    // texts.
    const DrawCall fill = DrawnOn(window).front();
    EXPECT_EQ(fill.kind, DrawCall::Kind::FillRect);
    EXPECT_EQ(fill.colour, (Colour{128, 128, 128}));
}

TEST_F(AggressionWindow, ComputerSidesShowEachPlayersOwnAggressionAndDoNotMove) {
    Open(kComputerCaptain, kComputerCaptain);
    // A pairing value that a computer side has to ignore: bar 0 goes on showing the batsman's own
    // 1.
    Current.setBattingAggression[3][9] = 9;

    DrawAggressionWindow();

    EXPECT_EQ(Bars(), (std::vector<int>{1, 1, 2, 2, 7, 7, 8, 8, 4, 6}));
    for (int bar = 0; bar < kAggressionScrollBarCount; ++bar) {
        // The bars stay enabled for a computer side. It is the scroll request that has no effect,
        // so a disabled look cannot be relied on to keep them still.
        EXPECT_TRUE(platform::IsWindowEnabled(MatchWindows.aggressionScrollBars[bar])) << bar;
        Scroll(bar, platform::kScrollPageLeft);
    }
    EXPECT_EQ(Bars(), (std::vector<int>{1, 1, 2, 2, 7, 7, 8, 8, 4, 6}));
    // The table is checked as well as the bars, because a request could change the stored value
    // without the bar showing it.
    EXPECT_EQ(int(Current.setBattingAggression[3][9]), 9);
    EXPECT_EQ(int(Current.setBowlingAggression[9][3]), kUnset) << "no default for a computer";
}

TEST_F(AggressionWindow, APersonsUnsetPairingsGetTheDefaultAndTheBarsShowThem) {
    Open(kHumanCaptain, kComputerCaptain);
    Options.playerBattingAggression = 3;
    // This pairing is set before the draw, so it must keep its 9 while the unset ones beside it
    // get the default of 3.
    Current.setBattingAggression[4][10] = 9;
    Current.setBattingAggression[3][5] = kUnset; // another bowler's pairing stays unset

    DrawAggressionWindow();

    // Only the batting side has a person as captain. Its first three bars show the default and the
    // fourth the value already set. The bowlers, who are the computer's, show their own 7 and 8.
    EXPECT_EQ(Bars(), (std::vector<int>{3, 3, 3, 9, 7, 7, 8, 8, 4, 6}));
    // Drawing does more than show the default: it stores it in the table for the pairings on
    // display.
    EXPECT_EQ(int(Current.setBattingAggression[3][9]), 3);
    EXPECT_EQ(int(Current.setBattingAggression[3][5]), kUnset);
    EXPECT_EQ(int(Current.setBowlingAggression[9][3]), kUnset);
}

TEST_F(AggressionWindow, AReplayShowsThePairingsOfBothSides) {
    Open(kReplayedSide, kReplayedSide);
    Current.setBattingAggression[3][9] = 5;
    // Nought is a set value. Bar 7, for bowler 10 against batsman 4, must show it and not treat it
    // as unset.
    Current.setBowlingAggression[10][4] = 0;

    DrawAggressionWindow();

    EXPECT_EQ(Bar(0), 5);
    EXPECT_EQ(Bar(7), 0);
}

// A scroll of one bar by the captain of its side, while his toolbar button is open.
struct ScrollCase {
    const char* name;
    int bar;
    platform::ScrollRequest request;
    // The position sent with the request, which counts only for the two thumb requests.
    int thumb;
    // The value written straight into the table before the request, not the one the bar shows at
    // that moment.
    int before;
    int after;
};

class MovedBar : public AggressionWindow, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(MovedBar, TakesTheNewValue) {
    Open(kHumanCaptain, kHumanCaptain);
    // Drawing comes before the case's value is stored. The bar still shows what was drawn, so a
    // line step from 5 to 6 has to start from the table and not from the bar.
    DrawAggressionWindow();
    const ScrollCase& c = GetParam();
    // The player and his opponent for bars 0 to 7. The first four rows index the batting table by
    // batsman and then bowler, the last four the bowling table by bowler and then batsman.
    const int pairs[8][2] = {{3, 9}, {3, 10}, {4, 9}, {4, 10}, {9, 3}, {9, 4}, {10, 3}, {10, 4}};
    if (c.bar < 4) {
        Current.setBattingAggression[pairs[c.bar][0]][pairs[c.bar][1]] = std::uint16_t(c.before);
    } else if (c.bar < 8) {
        Current.setBowlingAggression[pairs[c.bar][0]][pairs[c.bar][1]] = std::uint16_t(c.before);
    } else {
        // Bars 8 and 9 become sides 0 and 1, the batting and the fielding team.
        Current.teamAggression[c.bar - 8] = std::uint16_t(c.before);
    }

    Scroll(c.bar, c.request, c.thumb);

    int value = 0;
    if (c.bar < 4) {
        value = Current.setBattingAggression[pairs[c.bar][0]][pairs[c.bar][1]];
    } else if (c.bar < 8) {
        value = Current.setBowlingAggression[pairs[c.bar][0]][pairs[c.bar][1]];
    } else {
        value = Current.teamAggression[c.bar - 8];
    }
    // The stored value and the bar must agree, even when the request is one that changes nothing.
    EXPECT_EQ(value, c.after);
    EXPECT_EQ(Bar(c.bar), c.after);
}

// A line moves by 1 and a page by 5, kept within 0 and 10: a page right from 8 would reach 13 and
// stops at 10, and a page left from 3 stops at 0. Dragging the thumb to 9 leaves the 2 alone, and
// only releasing it there stores the 9. The names become part of the tests' names, so they must be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Requests, MovedBar,
    ::testing::Values(ScrollCase{"pageRightFromEight", 1, platform::kScrollPageRight, 0, 8, 10},
                      ScrollCase{"pageLeftFromThree", 2, platform::kScrollPageLeft, 0, 3, 0},
                      ScrollCase{"lineRight", 0, platform::kScrollLineRight, 0, 5, 6},
                      ScrollCase{"lineLeftAtNought", 3, platform::kScrollLineLeft, 0, 0, 0},
                      ScrollCase{"bowlerThumbReleased", 5, platform::kScrollThumbReleased, 9, 2, 9},
                      ScrollCase{"bowlerPageRight", 6, platform::kScrollPageRight, 0, 4, 9},
                      ScrollCase{"thumbDragging", 7, platform::kScrollThumbDragging, 9, 2, 2},
                      ScrollCase{"battingTeam", 8, platform::kScrollLineRight, 0, 4, 5},
                      ScrollCase{"fieldingTeam", 9, platform::kScrollPageLeft, 0, 6, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AggressionWindow, ABarMovesOnlyWhileItsSidesButtonIsOpen) {
    struct Case {
        const char* name;
        int bar;
        int closedButton;
    };
    Open(kHumanCaptain, kHumanCaptain);
    // Both team bars depend on the one team button, while batsmen and bowlers have a button each.
    for (const Case c :
         {Case{"batsman", 0, kBattingButton}, Case{"bowler", 4, kBowlingButton},
          Case{"battingTeam", 8, kTeamButton}, Case{"fieldingTeam", 9, kTeamButton}}) {
        SCOPED_TRACE(c.name);
        DrawAggressionWindow();
        // Read anew for each case, since the match is set up only once and the drawing may have
        // stored defaults.
        const int before = Bar(c.bar);
        ToolbarButtons.buttons[c.closedButton].state = kButtonDisabled;
        Scroll(c.bar, platform::kScrollPageRight);
        EXPECT_EQ(Bar(c.bar), before);
        // The button is opened again and the bar then moves. This shows that the closed button was
        // what stopped it, and it leaves the button open for the next case.
        ToolbarButtons.buttons[c.closedButton].state = kButtonNormal;
        Scroll(c.bar, platform::kScrollLineLeft);
        EXPECT_EQ(Bar(c.bar), before - 1);
    }
}

TEST_F(AggressionWindow, OnlyTheSideAPersonCaptainsMoves) {
    Open(kComputerCaptain, kHumanCaptain);
    DrawAggressionWindow();
    Scroll(0, platform::kScrollLineLeft);
    Scroll(8, platform::kScrollLineLeft);
    Scroll(9, platform::kScrollLineLeft);
    EXPECT_EQ(Bar(0), 1);
    EXPECT_EQ(Bar(8), 4);
    // Of the three bars only the fielding team's moves, from 6 to 5, as its side is the one with a
    // person as captain. The other two keep the 1 and the 4 that Open gave them.
    EXPECT_EQ(Bar(9), 5);
}

TEST_F(AggressionWindow, NothingIsDrawnWithoutTheWholePairingOrOffTheScreen) {
    Open(kHumanCaptain, kComputerCaptain);
    // The same largest value marks an empty place among the batsmen shown, as when only one man is
    // at the crease.
    Current.shownBatsmen[1] = 65535;
    DrawAggressionWindow();
    EXPECT_TRUE(DrawnOn(window).empty());
    // The missing batsman is noticed before any default is stored, so even the pairing of the
    // batsman still shown stays unset.
    EXPECT_EQ(int(Current.setBattingAggression[3][9]), kUnset);

    Current.shownBatsmen[1] = 4;
    // A disabled window counts as off the screen. The pairing is whole again by now, so this alone
    // keeps the drawing away.
    platform::EnableWindow(window, false);
    DrawAggressionWindow();
    EXPECT_TRUE(DrawnOn(window).empty());

    platform::EnableWindow(window, true);
    // Goes through the window's paint this time and not through a direct call, so it also shows
    // that the paint is connected to the drawing.
    RepaintMatchWindow(window, false);
    EXPECT_FALSE(DrawnOn(window).empty()) << "the window's paint draws it";
}

} // namespace
