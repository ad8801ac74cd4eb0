// The toolbar strip: its buttons in their looks, the condition icons, and the press, hover and
// release of the mouse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/state.h"
#include "data/toolbar_record.h"
#include "engine/state.h"
#include "platform/windows.h"
#include "shell/match_layout.h"
#include "shell/match_windows.h"
#include "shell/toolbar.h"
#include "tests/shell/match_windows_fixture.h"
#include "tests/support/headless.h"

namespace {

using platform::DrawCall;

// An icon as drawn: its name and where.
struct DrawnIcon {
    std::string name;
    int x, y;
    friend bool operator==(const DrawnIcon&, const DrawnIcon&) = default;
};

// GoogleTest prints icons through this operator when a comparison fails, so the message shows
// names and places.
std::ostream& operator<<(std::ostream& out, const DrawnIcon& icon) {
    return out << icon.name << " at " << icon.x << "," << icon.y;
}

// Sends mouse messages to the Menu window and checks the button states, the icons drawn and the
// commands posted. Each button is 32 pixels wide, so button n starts at x = 32 * n and the seven
// end at 224. The five condition icons fill the last 160 pixels, from 638 - 160 = 478 onwards.
class ToolbarStrip : public MatchWindowsTest {
  protected:
    // The 640 layout, whose Menu window is 638 wide; the last three buttons enabled.
    void SetUp() override {
        OpenWindows(640, 480);
        LayoutMatchWindows(false);
        InitToolbar(ToolbarButtons);
        // Buttons 0 to 3 keep the disabled state InitToolbar leaves them in, which gives the tests
        // both kinds.
        for (int button = 4; button < kToolbarButtonCount; ++button) {
            ToolbarButtons.buttons[button].state = kButtonNormal;
        }
        // Opening and laying out the windows may already have drawn or posted something; the tests
        // count only what follows.
        ForgetDrawing();
        mainMessages.clear();
    }

    // Returns the icons in drawing order since the last ForgetDrawing, so a button drawn twice is
    // listed twice.
    std::vector<DrawnIcon> Icons() const {
        std::vector<DrawnIcon> icons;
        for (const DrawCall& call : DrawnOn(MatchWindow(kMenuWindow))) {
            if (call.kind == DrawCall::Kind::Icon) {
                icons.push_back({call.text, call.at.x, call.at.y});
            }
        }
        return icons;
    }

    std::vector<DrawCall> Texts() const {
        std::vector<DrawCall> texts;
        for (const DrawCall& call : DrawnOn(MatchWindow(kMenuWindow))) {
            if (call.kind == DrawCall::Kind::Text) {
                texts.push_back(call);
            }
        }
        return texts;
    }

    // The message is sent and not posted, so the button states can be checked as soon as this
    // returns.
    void Mouse(std::uint32_t number, int x, int y) {
        platform::SendWindowMessage(MatchWindow(kMenuWindow),
                                    {number, 0, platform::PackPosition(x, y)});
    }

    std::uint16_t State(int button) const { return ToolbarButtons.buttons[button].state; }

    // The commands posted to the main window, once delivered.
    std::vector<std::uint32_t> PostedCommands() {
        // A release posts its command, so the queue must run before the list is read. The messages
        // are not cleared here, and a second call in the same test would return the earlier
        // commands again.
        Headless().runUntilIdle();
        std::vector<std::uint32_t> commands;
        for (const platform::Message& message : mainMessages) {
            if (message.number == platform::kCommandMessage) {
                commands.push_back(message.wParam);
                EXPECT_EQ(message.lParam, 0);
            }
        }
        return commands;
    }
};

TEST_F(ToolbarStrip, TheButtonsShowTheirStatesAndTheConditionsTheirClasses) {
    // A button's state picks the end of its icon name: Gray when disabled, Norm when normal, Sltd
    // when hot.
    ToolbarButtons.buttons[5].state = kButtonHot;
    Current.ballWear = 130; // 130 / 25 + 1 = 6, shown as the last, 5
    // Each condition's number falls into a class that ends its icon name, counted from 1: pitch
    // 299 shows as 2, bounce 0 as 1, outfield 450 as 5 and weather 44 as 9.
    Current.pitch = 299;
    Current.bounce = 0;
    Current.outfield = 450;
    Current.weather = 44;
    Current.ballOvers = 0;
    DrawToolbarAndConditions();
    const std::vector<DrawnIcon> expected = {
        {"Menu_BatGray", 0, 0},        {"Menu_BowlGray", 32, 0},     {"Menu_TeamGray", 64, 0},
        {"Menu_NewBowlGray", 96, 0},   {"Menu_DeclareNorm", 128, 0}, {"Menu_ScorebrdSltd", 160, 0},
        {"Menu_ContinueNorm", 192, 0}, {"Ball_5", 478, 0},           {"Pitch_2", 510, 0},
        {"Bounce_1", 542, 0},          {"Outfield_5", 574, 0},       {"Weather_9", 606, 0},
    };
    EXPECT_EQ(Icons(), expected);
    // A new ball has no overs to show.
    EXPECT_TRUE(Texts().empty());
}

TEST_F(ToolbarStrip, TheBallsOversStandOverTheBallIcon) {
    Current.ballOvers = 12;
    Current.weather = 7;
    DrawToolbarAndConditions();
    const std::vector<DrawCall> texts = Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "12");
    // The ball icon starts at 638 - 160 = 478, so 638 - 144 = 494 is its middle, 16 pixels in.
    EXPECT_EQ(texts[0].at.x, 638 - 144);
    EXPECT_EQ(texts[0].at.y, 6);
    EXPECT_EQ(texts[0].alignment, platform::TextAlignment::Centre);
    // Text without a background lets the ball icon show behind the figures.
    EXPECT_FALSE(texts[0].opaque);
    EXPECT_EQ(texts[0].font, (platform::Font{20, 700, false, platform::FontFamily::Modern}));
    EXPECT_EQ(Icons().back(), (DrawnIcon{"Weather_2", 606, 0}));
}

TEST_F(ToolbarStrip, ADisabledMenuWindowIsNotDrawnInto) {
    // Button 4 is enabled, so it is the window's state alone that stops both drawing calls.
    platform::EnableWindow(MatchWindow(kMenuWindow), false);
    DrawToolbarAndConditions();
    DrawToolbarButton(4);
    EXPECT_TRUE(Headless().drawCalls.empty());
}

TEST_F(ToolbarStrip, ThePaintShowsTheConditionsOnlyDuringAnInnings) {
    RepaintMatchWindow(MatchWindow(kMenuWindow), true);
    // Without a current innings only the seven buttons are painted.
    EXPECT_EQ(Icons().size(), 7u);
    ForgetDrawing();
    // Setting these two pointers is enough for the paint to add the five conditions, which makes 7
    // + 5 = 12 icons.
    CurrentTest = &CurrentSeries.tests[0];
    CurrentInnings = &CurrentTest->innings[0];
    Current.ballOvers = 3;
    RepaintMatchWindow(MatchWindow(kMenuWindow), false);
    EXPECT_EQ(Icons().size(), 12u);
    // The paint leaves out the overs although ballOvers is 3, unlike DrawToolbarAndConditions,
    // which writes them.
    EXPECT_TRUE(Texts().empty());
}

TEST_F(ToolbarStrip, APressMakesTheButtonHotAndItsReleasePostsItsCommand) {
    // Button 4 covers x from 128 to 159, so 140 and the later 150 are two points on the same
    // button.
    Mouse(platform::kLeftButtonDownMessage, 140, 10);
    EXPECT_EQ(State(4), kButtonHot);
    EXPECT_EQ(Icons(), (std::vector<DrawnIcon>{{"Menu_DeclareSltd", 128, 0}}));
    ForgetDrawing();
    Mouse(platform::kLeftButtonUpMessage, 150, 20);
    EXPECT_EQ(State(4), kButtonNormal);
    EXPECT_EQ(Icons(), (std::vector<DrawnIcon>{{"Menu_DeclareNorm", 128, 0}}));
    // The command is 1301 + 4 = 1305, posted once.
    EXPECT_EQ(PostedCommands(), std::vector<std::uint32_t>{1305});
    EXPECT_EQ(ToolbarTracking, 0);
    const std::uint16_t hot = ToolbarButtons.hotButton;
    EXPECT_EQ(hot, kNoHotButton);
}

TEST_F(ToolbarStrip, MovingOnMovesTheHotButtonAndTheReleaseSendsTheOneUnderIt) {
    Mouse(platform::kLeftButtonDownMessage, 140, 10);
    // 170 lies on button 5, which covers 160 to 191, and the 200 of the next move lies on button
    // 6. A y of 32 still counts as on the buttons, while 33 does not, as the next test shows.
    Mouse(platform::kMouseMoveMessage, 170, 10);
    EXPECT_EQ(State(4), kButtonNormal);
    EXPECT_EQ(State(5), kButtonHot);
    Mouse(platform::kMouseMoveMessage, 200, 32);
    EXPECT_EQ(State(5), kButtonNormal);
    EXPECT_EQ(State(6), kButtonHot);
    Mouse(platform::kLeftButtonUpMessage, 200, 32);
    EXPECT_EQ(State(6), kButtonNormal);
    // This is the command of button 6, where the mouse was released, and not the 1305 of the
    // button pressed.
    EXPECT_EQ(PostedCommands(), std::vector<std::uint32_t>{1308});
}

TEST_F(ToolbarStrip, AReleaseOffTheButtonsSendsNothingAndLeavesThemNormal) {
    // The points lie right of the last button, below the strip, left of it, and above the
    // condition icons at y = 0, where a release opens no box.
    for (const platform::Point away : {platform::Point{300, 10}, platform::Point{100, 33},
                                       platform::Point{-5, 10}, platform::Point{500, 0}}) {
        SCOPED_TRACE(testing::Message() << away.x << "," << away.y);
        Mouse(platform::kLeftButtonDownMessage, 170, 10);
        // No move comes before the release, so the release itself must turn the hot button 5 back
        // to normal.
        Mouse(platform::kLeftButtonUpMessage, away.x, away.y);
        for (int button = 4; button < kToolbarButtonCount; ++button) {
            EXPECT_EQ(State(button), kButtonNormal);
        }
        EXPECT_TRUE(PostedCommands().empty());
    }
    EXPECT_TRUE(Headless().shownDialogs.empty());
}

TEST_F(ToolbarStrip, ADisabledButtonStaysDisabledAndSendsNothing) {
    // A press on a disabled button leaves its state alone but still starts the tracking: the move
    // to 140 makes button 4 hot without another press.
    Mouse(platform::kLeftButtonDownMessage, 10, 10);
    EXPECT_EQ(State(0), kButtonDisabled);
    Mouse(platform::kMouseMoveMessage, 140, 10);
    EXPECT_EQ(State(4), kButtonHot);
    // Leaving for the disabled button 1 sets button 4 back to normal and makes nothing hot in its
    // place.
    Mouse(platform::kMouseMoveMessage, 40, 10);
    EXPECT_EQ(State(4), kButtonNormal);
    EXPECT_EQ(State(1), kButtonDisabled);
    Mouse(platform::kLeftButtonUpMessage, 40, 10);
    EXPECT_EQ(State(1), kButtonDisabled);
    EXPECT_TRUE(PostedCommands().empty());
    // The Declare button hot, then normal again.
    EXPECT_EQ(Icons().size(), 2u);
}

TEST_F(ToolbarStrip, AReleaseOnTheConditionsOpensTheirBoxWhereverThePressWas) {
    Headless().dialogScripts.push_back({"ConditionsBox", {platform::DialogAction::click(150)}});
    Mouse(platform::kLeftButtonDownMessage, 140, 10);
    Mouse(platform::kLeftButtonUpMessage, 500, 10);
    // Checked before the queue is run, so the release opens the box directly and not through a
    // posted command.
    EXPECT_EQ(Headless().shownDialogs, std::vector<std::string>{"ConditionsBox"});
    EXPECT_TRUE(PostedCommands().empty());
    EXPECT_EQ(ToolbarTracking, 0);
}

TEST_F(ToolbarStrip, MovesAndReleasesWithoutAPressAreIgnored) {
    // Only a press starts the tracking, so these messages must change no state and draw nothing.
    Mouse(platform::kMouseMoveMessage, 140, 10);
    Mouse(platform::kLeftButtonUpMessage, 140, 10);
    EXPECT_EQ(State(4), kButtonNormal);
    EXPECT_TRUE(PostedCommands().empty());
    EXPECT_TRUE(Headless().drawCalls.empty());
}

} // namespace
