// The nine child windows that show a Test, their controls, their erase flags and the shared
// repaint and green fill.
#pragma once

#include <cstdint>

#include "platform/drawing.h"
#include "platform/types.h"

enum MatchWindowIndex {
    kScoreboardWindow,
    kOverWindow,
    kMenuWindow,
    kScorecardWindow,
    kBowlersWindow,
    kAggressionWindow,
    kHighlightsWindow,
    kSessionWindow,
    kMatchHeaderWindow,
    kMatchWindowCount,
};

inline constexpr int kInningsButtonCount = 3;
inline constexpr int kBowlerButtonCount = 10;
inline constexpr int kAggressionScrollBarCount = 10;
inline constexpr int kFirstInningsButtonId = 3000;
inline constexpr int kFirstBowlerButtonId = 1000;
inline constexpr int kFirstAggressionScrollBarId = 2000;

// The windows and controls, kNoWindow until created, and one erase flag per window: while it is
// 1 the window's paint fills its background first.
struct MatchWindowSet {
    platform::WindowId windows[kMatchWindowCount];
    platform::WindowId inningsButtons[kInningsButtonCount];
    platform::WindowId bowlerButtons[kBowlerButtonCount];
    platform::WindowId aggressionScrollBars[kAggressionScrollBarCount];
    std::uint16_t eraseFlags[kMatchWindowCount];
};

extern MatchWindowSet MatchWindows;

platform::WindowId MatchWindow(MatchWindowIndex index);

// The least layout width at which the window is on the screen: 640, 800 or 1024.
int LeastWidthShowing(MatchWindowIndex index);

// Creates every match window and control not yet made, as children of the parent, at size 0;
// the controls hidden and disabled, the erase flags 1. 0 after "Unable to create Window", else 1.
int CreateMatchWindows(platform::WindowId parent);

// Has a match window, the main window or a control painted now, from its background when asked.
// Nothing when the window is null, not on the screen at this layout width, or of size 0.
void RepaintMatchWindow(platform::WindowId window, bool erase);

// Fills the rectangle and one pixel more to the right and below with the Over window's green.
void FillGreenRect(platform::DrawingContext& context, const platform::Rect& rect);

// Every window and control forgotten, every erase flag 0, the toolbar not tracking and no row
// of the Bowlers window pressed, as at start-up.
void ResetMatchWindows();
