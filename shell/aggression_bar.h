// The scroll bars on which an aggression (0 "Defensive" to 10 "Attacking") is set.
#pragma once

#include "platform/types.h"

// The value after a scroll request: a line moves it by 1, a page by 5, a released thumb puts it
// where it was let go; any other request leaves it. Always within 0-10.
int AggressionAfterScroll(int value, platform::ScrollRequest request, int thumb);
