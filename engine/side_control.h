// Who captains a side of the Test in play: the computer or a person at the screen.
#pragma once

#include <cstdint>

#include "data/series_record.h"
#include "data/state.h"
#include "engine/replay_values.h"
#include "engine/state.h"

// Defined here, as every over and many deliveries ask them.
inline bool IsComputerSide(int side) {
    return (CurrentSeries.sideControl[side] & kComputerCaptain) != 0;
}

inline bool IsPersonSide(int side) {
    return (CurrentSeries.sideControl[side] & kHumanCaptain) != 0;
}

// Whether the computer captain chooses the side's bowlers: a side it captains, and in a replay a
// side it captained when the Test was played, so that the replay changes bowlers as the play did
// and tells of it in the same words.
inline bool ComputerChoosesBowlers(int side) {
    const std::uint16_t control =
        IsReplay() ? PlayedSideControl[side & 1] : CurrentSeries.sideControl[side & 1];
    return (control & kComputerCaptain) != 0;
}
