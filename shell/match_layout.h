// Where the match windows stand at each layout width, and the layout applied to them.
#pragma once

#include "platform/types.h"
#include "shell/match_windows.h"

// The places of the windows and the aggression scroll bars for a layout width and the height
// of the main window's face; a window that is not shown has an empty rectangle.
struct MatchLayout {
    platform::Rect windows[kMatchWindowCount];
    bool shown[kMatchWindowCount];
    platform::Rect scrollBars[kAggressionScrollBarCount]; // in the Aggression window
};

// The layout of a width with line height lineHeight: that of the largest layout width (640,
// 800, 1024, 1152 or 1280) not above it, at least 640.
MatchLayout MatchLayoutFor(int width, int height, int lineHeight);

// The character height and leading of the main window's font.
int MatchLineHeight();

// Places the windows for LayoutWidth and the main window's height, shows the in-match controls
// when asked, and repaints the main window and every match window from their backgrounds.
void LayoutMatchWindows(bool showControls);
