// The main window of a layout width with the match windows made in it, on the headless back end.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/drawing.h"
#include "platform/types.h"

class MatchWindowsTest : public ::testing::Test {
  protected:
    // Makes the main window of that face size, with LayoutWidth the width, and its match windows;
    // the main window records every message it gets.
    void OpenWindows(int width, int height);

    // The draw calls recorded on one window since the last ForgetDrawing.
    std::vector<platform::DrawCall> DrawnOn(platform::WindowId window) const;
    void ForgetDrawing();

    std::vector<platform::Message> mainMessages;
};
