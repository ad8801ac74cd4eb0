// The time of day of the delivery in play, from the over's start and its legal balls so far.
#pragma once

// The clock moved on by the bowler's pace class x the over's legal balls / 6 minutes, with the
// clock's single carry (hhmm).
int PresentBallTime();
