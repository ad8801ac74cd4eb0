// The Bowlers window's rows, its bowler buttons and the choice of a bowler by a click.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/series_record.h"
#include "data/state.h"
#include "engine/state.h"
#include "engine/test_commands.h"
#include "platform/controls.h"
#include "platform/message_queue.h"
#include "platform/windows.h"
#include "shell/bowlers_window.h"
#include "shell/match_layout.h"
#include "shell/match_window_hooks.h"
#include "shell/match_windows.h"
#include "shell/scoreboard_window.h"
#include "tests/engine/match_fixture.h"
#include "tests/shell/match_windows_fixture.h"
#include "tests/support/headless.h"

namespace {

using platform::Colour;
using platform::DrawCall;
using platform::TextAlignment;

// Checks the bowler list through three kinds of evidence: recorded draw calls, button states and
// the messages that reach the main window. Open prepares the match globals, builds the windows and
// forgets what that drew; a test then changes the globals and calls DrawBowlers, which brings both
// the rows and the buttons up to date. Mouse sends presses and releases to the window. A choice
// shows in Current.bowler, while a release that the window does not use arrives in mainMessages.
constexpr Colour kBlack{0, 0, 0};
constexpr Colour kPurple{128, 0, 128};
constexpr Colour kDarkRed{128, 0, 0};
// At 1024 by 720 the window's face is 638 by 148: columns of 8 pixels from x 3.
constexpr int kX0 = 3;
// 638 / 79 gives 8, and half the remainder of 6 gives the 3 of kX0. The narrow layout's test works
// out the same sum.
constexpr int kU = 8;

int Column(int column) {
    return kX0 + kU * column;
}

// Rows are 15 pixels apart and the first starts one pixel above the face: row 0 is at -1, row 2 at
// 29.
int RowY(int row) {
    return 15 * row - 1;
}

class BowlersWindow : public MatchWindowsTest {
  protected:
    // The fielding side, captained by a person, has bowled positions 10, 9, 8 ... in that
    // order; 10 bowls now and 9 bowled the last over.
    void Open(int width = 1024, int height = 720, int listed = 4) {
        SetUpMatch();
        CurrentSeries.sideControl[kFieldingSide] = kHumanCaptain;
        for (int entry = 0; entry < listed; ++entry) {
            // Row n therefore holds position 10 - n: row 2 is position 8 and row 3 is position 7,
            // which the tests below rely on.
            Current.bowlerList[entry][kFieldingSide] = std::uint16_t(10 - entry);
        }
        Current.bowler = 10;
        Current.otherBowler = 9;
        Current.legalBalls = 0;
        // A bowler can be chosen only while this button is open, so the tests start with it open.
        ToolbarButtons.buttons[kNewBowlerButton].state = kButtonNormal;
        OpenWindows(width, height);
        LayoutMatchWindows(true);
        InstallMatchWindows();
        window = MatchWindow(kBowlersWindow);
        // Opening the windows may draw and send messages; both records are emptied so that a test
        // sees only what it causes.
        ForgetDrawing();
        mainMessages.clear();
    }

    // The match on y is exact, so a row drawn one pixel off counts as missing.
    std::vector<DrawCall> TextsOnRow(int row) const {
        std::vector<DrawCall> texts;
        for (const DrawCall& call : DrawnOn(window)) {
            if (call.kind == DrawCall::Kind::Text && call.at.y == RowY(row)) {
                texts.push_back(call);
            }
        }
        return texts;
    }

    // The last matching call wins, so after several draws the newest text is returned. An empty
    // result means either no text there or an empty one.
    std::string TextAt(int x, int row) const {
        std::string found;
        for (const DrawCall& call : TextsOnRow(row)) {
            if (call.at.x == x) {
                found = call.text;
            }
        }
        return found;
    }

    bool ButtonEnabled(int row) const {
        return platform::IsWindowEnabled(MatchWindows.bowlerButtons[row]);
    }

    // Button ids run on from kFirstBowlerButtonId in row order.
    bool ButtonChecked(int row) const {
        return platform::IsControlChecked(window, kFirstBowlerButtonId + row);
    }

    // The x is fixed at 40, and tests for forwarded messages expect the same packed position.
    // Running until idle lets posted messages arrive before the checks.
    void Mouse(std::uint32_t number, int y) {
        platform::SendWindowMessage(window, {number, 0, platform::PackPosition(40, y)});
        Headless().runUntilIdle();
    }

    platform::WindowId window = platform::kNoWindow;
};

TEST_F(BowlersWindow, RowShowsNameFitnessTypeInningsAndSpellFigures) {
    Open();
    Fielder(8).bowlingType = 16;
    Current.fielders[8].fatigue = 20;
    // 83 balls are 13 overs and 5 balls, drawn as "13" and, one pixel further right, ".5". The
    // third value, 0, gets no text in the row.
    CurrentInnings->bowlers[8] = {83, 2, 0, 41, 3, 1, 4, 0, 0, 0};
    // 24 balls are exactly 4 overs, so the spell shows "4" with no part for odd balls.
    Current.fielders[8].spellBalls = 24;
    Current.fielders[8].spellMaidens = 1;
    Current.fielders[8].spellRuns = 15;
    Current.fielders[8].spellWickets = 2;

    DrawBowlers();

    const std::vector<DrawCall> calls = DrawnOn(window);
    ASSERT_FALSE(calls.empty());
    // The fill has to come first, or it would cover the texts, which are drawn without a
    // background of their own.
    EXPECT_EQ(calls[0].kind, DrawCall::Kind::FillRect);
    EXPECT_EQ(calls[0].rect.left, 15);
    EXPECT_EQ(calls[0].rect.right, 638);
    EXPECT_EQ(calls[0].colour, (Colour{128, 128, 128}));
    struct Expected {
        std::string text;
        int x;
        TextAlignment alignment;
    };
    const Expected expected[] = {
        {"S8", Column(2), TextAlignment::Left},
        {"Fit", Column(26), TextAlignment::Centre},
        {"Medium Fast", Column(37), TextAlignment::Centre},
        {"13", Column(45), TextAlignment::Right},
        {".5", Column(45) + 1, TextAlignment::Left},
        {"2", Column(49), TextAlignment::Right},
        {"41", Column(53), TextAlignment::Right},
        {"3", Column(56), TextAlignment::Right},
        {"1", Column(60), TextAlignment::Right},
        {"4", Column(63), TextAlignment::Right},
        {"4", Column(68), TextAlignment::Right},
        {"1", Column(71), TextAlignment::Right},
        {"15", Column(75), TextAlignment::Right},
        {"2", Column(78), TextAlignment::Right},
    };
    const std::vector<DrawCall> texts = TextsOnRow(2);
    // Fatal, because the loop indexes expected by the number of texts drawn.
    ASSERT_EQ(texts.size(), std::size(expected));
    for (std::size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(expected[i].text);
        EXPECT_EQ(texts[i].text, expected[i].text);
        EXPECT_EQ(texts[i].at.x, expected[i].x);
        EXPECT_EQ(texts[i].alignment, expected[i].alignment);
        EXPECT_EQ(texts[i].colour, kBlack);
        EXPECT_FALSE(texts[i].opaque);
    }
}

TEST_F(BowlersWindow, BowlerOfThisOverIsPurpleAndOfTheLastDarkRed) {
    Open();
    DrawBowlers();
    const Colour expected[] = {kPurple, kDarkRed, kBlack, kBlack};
    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE(row);
        // Without this an undrawn row would pass, as the loop below would have nothing to check.
        ASSERT_FALSE(TextsOnRow(row).empty());
        for (const DrawCall& text : TextsOnRow(row)) {
            EXPECT_EQ(text.colour, expected[row]);
        }
    }
    EXPECT_TRUE(TextsOnRow(4).empty());
}

// The fitness word of a fatigue at the edges of its bands, and the word of each bowling type.
struct WordCase {
    int fatigue;
    const char* fitness;
    int bowlingType;
    const char* type;
};

class BowlerWords : public BowlersWindow, public ::testing::WithParamInterface<WordCase> {};

TEST_P(BowlerWords, ShowTheBand) {
    Open();
    // Set after Open, which sets up the match afresh. Position 8 appears on row 2.
    Current.fielders[8].fatigue = std::uint16_t(GetParam().fatigue);
    Fielder(8).bowlingType = std::int8_t(GetParam().bowlingType);
    DrawBowlers();
    EXPECT_EQ(TextAt(Column(26), 2), GetParam().fitness);
    EXPECT_EQ(TextAt(Column(37), 2), GetParam().type);
}

// Each band starts at its lower edge: 39 is still Tiring and 40 is Tired, 55 is Tired and 56
// Exhausted. 300 shows that the last band has no upper end; cut to one byte it would be 44 and
// read Tired. Types 0 and 3 have no word.
INSTANTIATE_TEST_SUITE_P(
    Bands, BowlerWords,
    ::testing::Values(WordCase{0, "Supreme", -1, "Wkt Keeper"},
                      WordCase{7, "Supreme", 1, "Off Spin"}, WordCase{8, "Very Fit", 2, "Leg Spin"},
                      WordCase{16, "Fit", 4, "Slow"}, WordCase{24, "Okay", 8, "Medium"},
                      WordCase{32, "Tiring", 32, "Fast Medium"}, WordCase{39, "Tiring", 64, "Fast"},
                      WordCase{40, "Tired", 0, ""}, WordCase{55, "Tired", 3, ""},
                      WordCase{56, "Exhausted", 64, "Fast"},
                      WordCase{300, "Exhausted", 64, "Fast"}));

// Which bowler buttons can be pressed: a person's fielding side between overs, never for the
// last over's bowler.
struct ButtonCase {
    const char* name;
    int fieldingControl;
    int legalBalls;
    // Indexed by row, so entry 1 is position 9, the bowler of the last over.
    bool enabled[4];
};

class BowlerButtons : public BowlersWindow, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(BowlerButtons, FollowTheSideAndTheOver) {
    Open();
    CurrentSeries.sideControl[kFieldingSide] = std::uint16_t(GetParam().fieldingControl);
    // The batting side has a person in every case, so computerFielding shows that only the
    // fielding side's control opens the buttons.
    CurrentSeries.sideControl[kBattingSide] = kHumanCaptain;
    Current.legalBalls = std::uint16_t(GetParam().legalBalls);

    DrawBowlers();

    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(ButtonEnabled(row), GetParam().enabled[row]);
    }
    // The check does not depend on the button being enabled: it stays on row 0 even where all four
    // are disabled.
    EXPECT_TRUE(ButtonChecked(0));
    EXPECT_FALSE(ButtonChecked(1));
}

// The names become part of the test names, where googletest accepts only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    States, BowlerButtons,
    ::testing::Values(ButtonCase{"betweenOvers", kHumanCaptain, 0, {true, false, true, true}},
                      ButtonCase{"duringAnOver", kHumanCaptain, 3, {false, false, false, false}},
                      ButtonCase{
                          "computerFielding", kComputerCaptain, 0, {false, false, false, false}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BowlersWindow, TheCheckFollowsTheBowlerOfThisOver) {
    Open();
    // Position 8 is on row 2, so the check has to leave row 0 as well as arrive there.
    Current.bowler = 8;
    DrawBowlers();
    EXPECT_TRUE(ButtonChecked(2));
    EXPECT_FALSE(ButtonChecked(0));

    Current.bowler = 3; // not in the list
    DrawBowlers();
    for (int row = 0; row < kBowlerButtonCount; ++row) {
        EXPECT_FALSE(ButtonChecked(row)) << row;
    }
}

TEST_F(BowlersWindow, TheNarrowLayoutsWindowShowsEightBowlers) {
    // At 800 the window is 121 pixels high, a face of 119.
    Open(800, 600, 10);
    ASSERT_EQ(platform::ClientSize(window).height, 119);
    DrawBowlers();
    const int x0 = (638 % 79) / 2;
    for (int row = 0; row < 10; ++row) {
        SCOPED_TRACE(row);
        // Row 7 starts at 104 and ends with the face at 118; row 8 would start at 119, just below
        // it. The last two of the ten listed bowlers therefore get no text.
        EXPECT_EQ(TextAt(x0 + 2 * (638 / 79), row),
                  row < 8 ? std::string("S").append(std::to_string(10 - row)) : "");
    }
}

TEST_F(BowlersWindow, NothingIsDrawnWithoutBothBowlersOrOffTheScreen) {
    Open();
    Current.otherBowler = 65535;
    DrawBowlers();
    EXPECT_TRUE(DrawnOn(window).empty());

    // Each condition is restored before the next is broken, so every empty result has a single
    // cause.
    Current.otherBowler = 9;
    platform::EnableWindow(window, false);
    DrawBowlers();
    EXPECT_TRUE(DrawnOn(window).empty());

    platform::EnableWindow(window, true);
    CurrentSeries.sideControl[kFieldingSide] = kComputerCaptain;
    DrawBowlers();
    EXPECT_TRUE(DrawnOn(window).empty());
}

TEST_F(BowlersWindow, PressAndReleaseOnOneRowChoosesThatBowler) {
    Open();
    DrawBowlers();
    Mouse(platform::kLeftButtonDownMessage, RowY(2) + 5);
    // The press at 34 and the release at 38 both fall in row 2, which runs from 29 to 43; they
    // need not share a pixel.
    Mouse(platform::kLeftButtonUpMessage, RowY(2) + 9);

    EXPECT_EQ(int(Current.bowler), 8);
    EXPECT_TRUE(ButtonChecked(2));
    EXPECT_FALSE(ButtonChecked(0));
    EXPECT_TRUE(mainMessages.empty());
    EXPECT_EQ(int(PressedBowlerRow), 65535);
}

TEST_F(BowlersWindow, PressOnOneRowAndReleaseOnAnotherChoosesNobody) {
    Open();
    DrawBowlers();
    Mouse(platform::kLeftButtonDownMessage, RowY(2) + 5);
    // The release at 49 is in row 3. It chooses nobody, yet the window keeps it rather than
    // passing it on.
    Mouse(platform::kLeftButtonUpMessage, RowY(3) + 5);

    EXPECT_EQ(int(Current.bowler), 10);
    EXPECT_TRUE(ButtonChecked(0));
    EXPECT_TRUE(mainMessages.empty());
    EXPECT_EQ(int(PressedBowlerRow), 65535);
}

TEST_F(BowlersWindow, ReleasesThatGoOnToTheMainWindow) {
    struct Case {
        const char* name;
        int pressedRow; // -1 none
        std::uint16_t newBowlerButton;
        int legalBalls;
    };
    Open();
    // Each case breaks one condition for a choice, and position 10 must go on bowling. Row 6 is
    // empty because only four bowlers are listed.
    for (const Case c :
         {Case{"nothingPressed", -1, kButtonNormal, 0}, Case{"emptyRow", 6, kButtonNormal, 0},
          Case{"lastOversBowler", 1, kButtonNormal, 0}, Case{"duringAnOver", 2, kButtonNormal, 3},
          Case{"newBowlerDisabled", 2, kButtonDisabled, 0}}) {
        SCOPED_TRACE(c.name);
        // Reopened for every case, so the press always happens with the button open.
        ToolbarButtons.buttons[kNewBowlerButton].state = kButtonNormal;
        Current.legalBalls = std::uint16_t(c.legalBalls);
        DrawBowlers();
        if (c.pressedRow >= 0) {
            Mouse(platform::kLeftButtonDownMessage, RowY(c.pressedRow) + 5);
        }
        // Changed between press and release, so newBowlerDisabled tests the state at the release.
        ToolbarButtons.buttons[kNewBowlerButton].state = c.newBowlerButton;
        // With nothing pressed, the release falls on row 0, at y 4.
        const int y = RowY(std::max(c.pressedRow, 0)) + 5;
        Mouse(platform::kLeftButtonUpMessage, y);
        EXPECT_EQ(int(Current.bowler), 10);
        // Exactly one message, so the press itself was not passed on.
        ASSERT_EQ(mainMessages.size(), 1u);
        EXPECT_EQ(mainMessages[0].number, platform::kLeftButtonUpMessage);
        EXPECT_EQ(mainMessages[0].lParam, platform::PackPosition(40, y));
        EXPECT_EQ(int(PressedBowlerRow), 65535);
        mainMessages.clear();
    }
}

TEST_F(BowlersWindow, TheWindowsPaintAndTheScoreboardDrawTheList) {
    Open();
    RepaintMatchWindow(window, false);
    EXPECT_EQ(TextAt(Column(2), 0), "S10");

    // Forgotten so that the second check cannot be met by the first drawing.
    ForgetDrawing();
    DrawScoreboard();
    EXPECT_EQ(TextAt(Column(2), 0), "S10");
}

TEST_F(BowlersWindow, RightClicksGoOnAndButtonsChooseOnlyWhileNewBowlerIsOpen) {
    Open();
    Mouse(platform::kRightButtonUpMessage, 20);
    ASSERT_EQ(mainMessages.size(), 1u);
    EXPECT_EQ(mainMessages[0].number, platform::kRightButtonUpMessage);

    ToolbarButtons.buttons[kNewBowlerButton].state = kButtonDisabled;
    // The button of row 3 stands for position 7. The same command is sent again below with only
    // the toolbar state changed.
    platform::SendWindowMessage(window, {platform::kCommandMessage, kFirstBowlerButtonId + 3, 0});
    EXPECT_EQ(int(Current.bowler), 10);

    ToolbarButtons.buttons[kNewBowlerButton].state = kButtonNormal;
    platform::SendWindowMessage(window, {platform::kCommandMessage, kFirstBowlerButtonId + 3, 0});
    EXPECT_EQ(int(Current.bowler), 7);
    EXPECT_TRUE(ButtonChecked(3));
}

} // namespace
