// The main window of a layout width with the match windows made in it, on the headless back end.
#include "tests/shell/match_windows_fixture.h"

#include "engine/state.h"
#include "platform/drawing.h"
#include "platform/windows.h"
#include "shell/match_windows.h"
#include "tests/support/headless.h"

// Opens a test's windows and reads back what they drew. The main window comes first because the
// match windows are created in it, and its handler copies each message into mainMessages. DrawnOn
// filters one log shared by the windows, in recorded order. A failed ASSERT here leaves only this
// helper.
void MatchWindowsTest::OpenWindows(int width, int height) {
    const platform::WindowId main = platform::CreateMainWindow(
        {"Quillmont", {0, 0, width, height}, {0, 128, 0}, "", [this](auto, const auto& message) {
             mainMessages.push_back(message);
         }});
    LayoutWidth = std::int16_t(width);
    LayoutHeight = std::int16_t(height);
    ASSERT_EQ(CreateMatchWindows(main), 1);
}

std::vector<platform::DrawCall> MatchWindowsTest::DrawnOn(platform::WindowId window) const {
    std::vector<platform::DrawCall> calls;
    for (const auto& [target, call] : Headless().drawCalls) {
        if (target == window) {
            calls.push_back(call);
        }
    }
    return calls;
}

void MatchWindowsTest::ForgetDrawing() {
    Headless().drawCalls.clear();
}
