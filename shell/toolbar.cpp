// The Menu window: the seven toolbar buttons with their hover and release, and the icons of the
// playing conditions at its right end.
#include "shell/toolbar.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "data/state.h"
#include "engine/conditions_box.h"
#include "engine/match_flow.h"
#include "platform/drawing.h"
#include "platform/windows.h"
#include "shell/match_windows.h"

// Draws the button strip and the condition icons, and follows a press from button down to release.
// A press starts tracking, moves shift the hot button, and the release either opens the conditions
// box or posts the hot button's command to the main window. The hover state lives in
// ToolbarButtons and is cleared when tracking ends. Drawing reads each button's state, so a state
// is stored before its button is redrawn.
std::uint16_t ToolbarTracking = 0;

namespace {

constexpr int kButtonSize = 32;
constexpr platform::Colour kLightGrey{192, 192, 192};

// The marker 65535 fails this test, so it can be handed to SetButtonState without touching the
// array.
bool IsButton(std::uint16_t button) {
    return button < kToolbarButtonCount;
}

std::string IconOfState(const ToolbarStructure& button) {
    const char* name = button.state == kButtonDisabled ? button.disabledIcon
                       : button.state == kButtonHot    ? button.hotIcon
                                                       : button.normalIcon;
    // The length is bounded because a name may fill its array without a terminating zero. The size
    // of normalIcon serves for all three names, so the other two arrays must not be shorter.
    return std::string(name, strnlen(name, sizeof button.normalIcon));
}

void DrawButton(platform::DrawingContext& context, int button) {
    context.drawIcon(kButtonSize * button, 0, IconOfState(ToolbarButtons.buttons[button]));
}

// The icon number of a condition: value / step + 1, at most the last.
int ConditionNumber(int value, int step, int last) {
    // Ball wear of 60 with step 25 gives 60 / 25 + 1 = 3; from 100 upwards the result stays at 5.
    return std::min(value / step + 1, last);
}

void DrawConditionIcons(platform::DrawingContext& context, int right) {
    const struct {
        const char* name;
        int number;
    } kIcons[] = {
        {"Ball_%d", ConditionNumber(Current.ballWear, 25, 5)},
        {"Pitch_%d", ConditionNumber(Current.pitch, 150, 5)},
        {"Bounce_%d", ConditionNumber(Current.bounce, 100, 5)},
        {"Outfield_%d", ConditionNumber(Current.outfield, 100, 5)},
        {"Weather_%d", ConditionNumber(Current.weather, 5, 9)},
    };
    // Five icons end at the right edge: in a window 640 wide they start at 640 - 160 = 480.
    int x = right - 5 * kButtonSize;
    for (const auto& icon : kIcons) {
        char name[24];
        std::snprintf(name, sizeof name, icon.name, icon.number);
        // The icons leave parts of their square open: the one drawn before must not show there.
        context.fillRect({x, 0, x + kButtonSize, kButtonSize}, kLightGrey);
        context.drawIcon(x, 0, name);
        x += kButtonSize;
    }
}

platform::WindowId EnabledMenuWindow() {
    const platform::WindowId menu = MatchWindow(kMenuWindow);
    return platform::IsWindowEnabled(menu) ? menu : platform::kNoWindow;
}

// A button the mouse may move between normal and hot, drawn in its new state.
void SetButtonState(std::uint16_t button, ToolbarButtonState state) {
    // A disabled button is left alone, so hovering cannot turn it normal or hot.
    if (!IsButton(button) || ToolbarButtons.buttons[button].state == kButtonDisabled) {
        return;
    }
    ToolbarButtons.buttons[button].state = state;
    DrawToolbarButton(button);
}

void EndTracking() {
    ToolbarTracking = 0;
    ToolbarButtons.hotButton = kNoHotButton;
    ToolbarButtons.previousHotButton = 65535;
}

void HandleRelease(int x, int y) {
    // These are fixed window coordinates. At a width of 640 the icons span 480 to 639, which lies
    // within them.
    if (x >= 478 && x < 640 && y >= 1 && y < 32) {
        RunConditionsBox();
        return;
    }
    // This must come before hotButton is read, as it moves the hot button to the release position.
    // Letting go away from the buttons thus posts no command.
    ReleaseToolbarButton(x, y);
    const std::uint16_t hot = ToolbarButtons.hotButton;
    if (IsButton(hot) && ToolbarButtons.buttons[hot].state != kButtonDisabled) {
        PostMainWindowMessage(platform::kCommandMessage, ToolbarButtons.buttons[hot].command);
    }
}

} // namespace

void DrawToolbarAndConditions() {
    const platform::WindowId menu = EnabledMenuWindow();
    if (menu == platform::kNoWindow) {
        return;
    }
    platform::DrawingContext context(menu);
    for (int button = 0; button < kToolbarButtonCount; ++button) {
        DrawButton(context, button);
    }
    const int right = platform::ClientSize(menu).width;
    DrawConditionIcons(context, right);
    // The number is drawn after the icons so that it lies on top. Its centre, right - 144, is the
    // middle of the first icon: right - 160 + 16.
    if (Current.ballOvers >= 1) {
        context.setOpaqueText(false);
        context.setAlignment(platform::TextAlignment::Centre);
        context.setFont({20, 700, false, platform::FontFamily::Modern});
        context.textOut(right - 144, 6, std::to_string(Current.ballOvers));
    }
}

void DrawToolbarButton(int button) {
    if (button < 0 || button >= kToolbarButtonCount) {
        return;
    }
    const platform::WindowId menu = EnabledMenuWindow();
    if (menu == platform::kNoWindow) {
        return;
    }
    platform::DrawingContext context(menu);
    DrawButton(context, button);
}

void TrackToolbarHover(int x, int y) {
    Toolbar& toolbar = ToolbarButtons;
    // Seven buttons of 32 pixels cover x from 0 to 223, so x = 100 is button 3.
    if (y >= 0 && y < 33 && x >= 0 && x < kToolbarButtonCount * kButtonSize) {
        if (IsButton(toolbar.hotButton)) {
            toolbar.previousHotButton = toolbar.hotButton;
        }
        toolbar.hotButton = std::uint16_t(x / kButtonSize);
        // Moving within one button makes both values equal and redraws nothing.
        if (toolbar.hotButton != toolbar.previousHotButton) {
            SetButtonState(toolbar.previousHotButton, kButtonNormal);
            SetButtonState(toolbar.hotButton, kButtonHot);
        }
        return;
    }
    // The button left goes back to normal, whether or not the mouse moved on it since the press.
    if (IsButton(toolbar.hotButton)) {
        toolbar.previousHotButton = toolbar.hotButton;
    }
    toolbar.hotButton = kNoHotButton;
    SetButtonState(toolbar.previousHotButton, kButtonNormal);
    // Without this reset, leaving button 3 and coming back to it would find the previous and the
    // hot button equal, and it would not turn hot again.
    toolbar.previousHotButton = 65535;
}

void ReleaseToolbarButton(int x, int y) {
    TrackToolbarHover(x, y);
    // hotButton itself is kept, because HandleRelease still needs it to choose the command.
    SetButtonState(ToolbarButtons.hotButton, kButtonNormal);
}

void PaintMenuWindow() {
    const platform::WindowId menu = MatchWindow(kMenuWindow);
    platform::DrawingContext context(menu);
    if (MatchWindows.eraseFlags[kMenuWindow] == 1) {
        const platform::Size client = platform::ClientSize(menu);
        context.fillRect({0, 0, client.width, client.height}, kLightGrey);
    }
    for (int button = 0; button < kToolbarButtonCount; ++button) {
        DrawButton(context, button);
    }
    if (CurrentInnings != nullptr) {
        DrawConditionIcons(context, platform::ClientSize(menu).width);
    }
}

void MenuWindowProc(const platform::Message& message) {
    const platform::Point at = platform::UnpackPosition(message.lParam);
    switch (message.number) {
    case platform::kPaintMessage:
        PaintMenuWindow();
        break;
    case platform::kLeftButtonDownMessage:
        if (ToolbarTracking != 1) {
            ToolbarTracking = 1;
            // With no previous button the first hover always sees a change, so the pressed button
            // turns hot at once.
            ToolbarButtons.previousHotButton = 65535;
            TrackToolbarHover(at.x, at.y);
        }
        break;
    case platform::kMouseMoveMessage:
        if (ToolbarTracking == 1) {
            TrackToolbarHover(at.x, at.y);
        }
        break;
    case platform::kLeftButtonUpMessage:
        if (ToolbarTracking == 1) {
            HandleRelease(at.x, at.y);
        }
        // Clearing comes after HandleRelease, which reads hotButton. It also runs for a release
        // whose press was not tracked.
        EndTracking();
        break;
    default:
        break;
    }
}
