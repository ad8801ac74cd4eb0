// The Menu window: the seven toolbar buttons with their hover and release, and the icons of the
// playing conditions at its right end.
#pragma once

#include <cstdint>

#include "platform/types.h"

// 1 while a press on the strip is being followed to its release.
extern std::uint16_t ToolbarTracking;

// Redraws the buttons and the condition icons, with the ball's overs over the ball; nothing
// while the Menu window is disabled.
void DrawToolbarAndConditions();

// Redraws one button (0-6) with the icon of its state.
void DrawToolbarButton(int button);

// Follows the mouse over the buttons while the left button is held: the button under it is hot.
void TrackToolbarHover(int x, int y);
// The release at a position: the hot button, when enabled, is normal again.
void ReleaseToolbarButton(int x, int y);

// The Menu window's paint: its background, the buttons and, during an innings, the conditions.
void PaintMenuWindow();

// The Menu window's procedure: paint, press, move and release.
void MenuWindowProc(const platform::Message& message);
