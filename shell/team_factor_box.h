// The box in which the captains set the team aggression of the batting and the fielding side.
#pragma once

#include "platform/types.h"

// Opens the box over the main window: 1 after OK, 0 when it was closed otherwise. Unless forced,
// it answers 1 without opening while the aggression boxes are not to be shown automatically.
int RunTeamFactorBox(int force);

// A bar's request moves the working value of its side, never a computer captain's.
void ScrollTeamFactor(platform::WindowId box, platform::ScrollRequest request, int position,
                      int bar);

// The squads' names above their bars.
void PaintTeamFactorCaptions(platform::WindowId box);
