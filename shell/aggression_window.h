// The Aggression window: the aggression of the two batsmen against the two bowlers, of the two
// bowlers against the two batsmen and of the two teams, each on one of the window's ten bars.
#pragma once

#include <cstdint>

// Redraws the window's texts and sets its bars; nothing unless play is watched at a layout width
// of 800 or more with the window enabled and both batsmen and both bowlers known. A person's
// unset aggressions against this pairing get the default of the options first.
void DrawAggressionWindow();

// Moves the aggression of one bar (the bar's control id) by a scroll request (its request and
// thumb position as a scroll message carries them), when its side's captain may move it now.
void ScrollAggression(std::uint32_t request, int barId);
