// Where the match windows stand at each layout width, and the layout applied to them.
#include "shell/match_layout.h"

#include "engine/state.h"
#include "platform/controls.h"
#include "platform/drawing.h"
#include "platform/windows.h"
#include "shell/in_match_controls.h"
#include "shell/main_window_size.h"
#include "shell/match_header_window.h"
#include "shell/state.h"

namespace {

// Computes a rectangle for each match window from the layout width, the main window's height and
// the line height, then moves the real windows there. MatchLayoutFor is plain arithmetic: it
// measures up from the bottom edge, so the Over window takes the height that is left.
// LayoutMatchWindows applies the result to the handles in MatchWindows, skipping those not yet
// created, then marks the backgrounds for erasing and asks for the repaints.
platform::Rect At(int x, int y, int width, int height) {
    return {x, y, x + width, y + height};
}

void Place(MatchLayout& layout, MatchWindowIndex index, const platform::Rect& rect) {
    layout.windows[index] = rect;
    layout.shown[index] = true;
}

// The Aggression window's scroll bars over the rows of height rows, 46 to a column.
void PlaceScrollBars(MatchLayout& layout, int rows, int left, int width) {
    // A height of 600 gives step 13 with 2 pixels over, so offset is 2 / 2 - 5 = -4 and the first
    // bar, on row 4, stands at 13 * 4 - 4 = 48.
    const int step = rows / 46;
    const int offset = (rows - 46 * step) / 2 - 5;
    for (int i = 0; i < kAggressionScrollBarCount; ++i) {
        // Bars 0 to 7 stand five rows apart, on rows 4 to 39; from bar 8, on row 42, they stand
        // three apart.
        const int row = i < 8 ? 5 * i + 4 : 3 * i + 18;
        layout.scrollBars[i] = At(left, step * row + offset, width, 12);
    }
}

// The widths of the three widest layouts: left column, Scorecard column, bottom of the
// Scorecard, scroll bar left and width.
struct WideLayout {
    int width;
    int left;
    int right;
    int rightWidth;
    int headerWidth;
    // The distance from the top of the Bowlers window to the bottom of the main window; at 1024 x
    // 768, 1152 x 864 and 1280 x 1024 it puts that top at 480.
    int bottomMargin;
    int scrollLeft;
    int scrollWidth;
};

constexpr WideLayout kWideLayouts[] = {
    {1024, 160, 800, 224, 160, 288, 10, 140},
    {1152, 191, 831, 320, 192, 384, 10, 171},
    {1280, 320, 960, 320, 320, 544, 40, 240},
};

} // namespace

MatchLayout MatchLayoutFor(int width, int height, int lineHeight) {
    // Zeroed first, so a window not placed below keeps an empty rectangle and a false shown, which
    // LayoutMatchWindows applies as they are.
    MatchLayout layout{};
    const int layoutWidth = LayoutWidthFor(width);
    const int H = height;
    const int L = lineHeight;
    if (layoutWidth == 640) {
        Place(layout, kMenuWindow, At(0, 0, 638, 32));
        // The bottom comes to H - 5 * L + 1, one pixel below the Scoreboard's top.
        Place(layout, kOverWindow, At(-1, 32, 640, H - 5 * L - 31));
        Place(layout, kScoreboardWindow, At(-1, H - 5 * L, 640, 5 * L + 1));
        return layout;
    }
    if (layoutWidth == 800) {
        const int b = H - 120;
        const int s = b - 5 * L;
        Place(layout, kMenuWindow, At(162, 0, 638, 32));
        Place(layout, kOverWindow, At(161, 32, 639, s - 30));
        Place(layout, kScoreboardWindow, At(161, s, 639, 5 * L + 1));
        Place(layout, kAggressionWindow, At(-1, -1, 163, H + 2));
        Place(layout, kBowlersWindow, At(161, b, 640, 121));
        PlaceScrollBars(layout, H, 10, 142);
        return layout;
    }
    for (const WideLayout& wide : kWideLayouts) {
        if (wide.width != layoutWidth) {
            continue;
        }
        const int b = H - wide.bottomMargin;
        const int s = b - 5 * L;
        // At width 1024 with H 768 and L 16, b is 480, s is 400 and c is 630: Over ends at 400,
        // Scoreboard at 480 and Bowlers at 630, where Highlights and the header begin.
        const int c = b + 150;
        // The Scorecard reaches down to the Highlights only in the widest layout.
        const int cardBottom = layoutWidth == 1280 ? c : b;
        Place(layout, kMenuWindow, At(wide.left, 0, 640, 32));
        Place(layout, kOverWindow, At(wide.left, 32, 640, s - 32));
        Place(layout, kScoreboardWindow, At(wide.left, s, 640, 5 * L));
        Place(layout, kScorecardWindow, At(wide.right, 0, wide.rightWidth, cardBottom));
        Place(layout, kSessionWindow, At(wide.right, cardBottom, wide.rightWidth, H - cardBottom));
        Place(layout, kAggressionWindow, At(0, 0, wide.left, c));
        Place(layout, kBowlersWindow, At(wide.left, b, 640, 150));
        Place(layout, kMatchHeaderWindow, At(0, c, wide.headerWidth, H - c));
        Place(layout, kHighlightsWindow, At(wide.left, c, 640, H - c));
        PlaceScrollBars(layout, c, wide.scrollLeft, wide.scrollWidth);
    }
    return layout;
}

int MatchLineHeight() {
    const platform::TextMetrics metrics =
        platform::DrawingContext(platform::MainWindow()).metrics();
    return metrics.height + metrics.externalLeading;
}

void LayoutMatchWindows(bool showControls) {
    const platform::WindowId main = platform::MainWindow();
    const MatchLayout layout =
        MatchLayoutFor(LayoutWidth, platform::ClientSize(main).height, MatchLineHeight());
    for (int i = 0; i < kMatchWindowCount; ++i) {
        const platform::WindowId window = MatchWindows.windows[i];
        if (window == platform::kNoWindow) {
            continue;
        }
        // DrawMatchHeader tests the enabled state, so a window outside the layout has to be
        // disabled as well as emptied.
        platform::EnableWindow(window, layout.shown[i]);
        platform::MoveWindow(window, layout.windows[i]);
    }
    if (layout.shown[kAggressionWindow]) {
        for (int i = 0; i < kAggressionScrollBarCount; ++i) {
            if (const platform::WindowId bar = MatchWindows.aggressionScrollBars[i]) {
                platform::MoveWindow(bar, layout.scrollBars[i]);
                // ShowInMatchControls runs after this loop, which would otherwise disable again
                // any bar it had enabled.
                platform::EnableWindow(bar, false);
            }
        }
    }
    if (showControls) {
        ShowInMatchControls();
    }
    MainWindowEraseFlag = 1;
    platform::RepaintWindow(main);
    for (int i = 0; i < kMatchWindowCount; ++i) {
        // Set here as well because RepaintMatchWindow returns before it touches the flag when the
        // layout is too narrow for the window or the window is empty.
        MatchWindows.eraseFlags[i] = 1;
        RepaintMatchWindow(MatchWindows.windows[i], true);
    }
    // The header shows the Test from its start, before any innings has begun.
    DrawMatchHeader();
}
