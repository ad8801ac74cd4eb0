// The scroll bars on which an aggression (0 "Defensive" to 10 "Attacking") is set.
#pragma once

#include <string>
#include <vector>

#include "platform/types.h"

// The most attacking value of a bar; the most defensive is 0.
inline constexpr int kMostAggressive = 10;

// The value after a scroll request: a line moves it by 1, a page by 5, a released thumb puts it
// where it was let go; any other request leaves it. Always within 0-10.
int AggressionAfterScroll(int value, platform::ScrollRequest request, int thumb);

// Paints the captions of the bars firstBar, firstBar + 1, ... of a box, each centred on the box
// in the middle of the room between its bar and what stands above it.
void PaintBarCaptions(platform::WindowId box, int firstBar,
                      const std::vector<std::string>& captions);
