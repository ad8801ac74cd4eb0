// The bowler's pace class: the kind of his pace, and the minutes his over takes.
#pragma once

int PaceClassOfBowlingType(int bowlingType);

// The pace class of the current bowler; 4 while no bowler is set.
int GetBowlerPaceClass();
