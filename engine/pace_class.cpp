// The bowler's pace class: the kind of his pace, and the minutes his over takes.
#include "engine/pace_class.h"

#include "data/state.h"
#include "engine/test_access.h"

int PaceClassOfBowlingType(int bowlingType) {
    switch (bowlingType) {
    case -1:
        return 2;
    case 1:
    case 2:
    case 4:
    case 8:
        return 3;
    case 64:
        return 5;
    default:
        return 4;
    }
}

int GetBowlerPaceClass() {
    const int bowler = Current.bowler;
    if (bowler > 10) {
        return 4;
    }
    return PaceClassOfBowlingType(XIPlayer(FieldingSide(), bowler).bowlingType);
}
