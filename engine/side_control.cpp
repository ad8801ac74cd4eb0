// Who captains a side of the Test in play: the computer or a person at the screen.
#include "engine/side_control.h"

#include "data/series_record.h"
#include "data/state.h"
#include "engine/replay_values.h"
#include "engine/state.h"

bool IsComputerSide(int side) {
    return (CurrentSeries.sideControl[side] & kComputerCaptain) != 0;
}

bool IsPersonSide(int side) {
    return (CurrentSeries.sideControl[side] & kHumanCaptain) != 0;
}

bool ComputerChoosesBowlers(int side) {
    const std::uint16_t control =
        IsReplay() ? PlayedSideControl[side & 1] : CurrentSeries.sideControl[side & 1];
    return (control & kComputerCaptain) != 0;
}
