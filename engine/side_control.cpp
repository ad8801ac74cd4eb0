// Who captains a side of the Test in play: the computer or a person at the screen.
#include "engine/side_control.h"

#include "data/series_record.h"
#include "data/state.h"

bool IsComputerSide(int side) {
    return (CurrentSeries.sideControl[side] & kComputerCaptain) != 0;
}

bool IsPersonSide(int side) {
    return (CurrentSeries.sideControl[side] & kHumanCaptain) != 0;
}
