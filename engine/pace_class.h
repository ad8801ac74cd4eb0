// The bowler's pace class: the kind of his pace, and the minutes his over takes.
#pragma once

#include "data/state.h"
#include "engine/test_access.h"

int PaceClassOfBowlingType(int bowlingType);

// The pace class of the current bowler; 4 while no bowler is set. Defined here, as the clock asks
// it after every over and ball.
inline int GetBowlerPaceClass() {
    const int bowler = Current.bowler;
    if (bowler > 10) {
        return 4;
    }
    return PaceClassOfBowlingType(XIPlayer(FieldingSide(), bowler).bowlingType);
}
