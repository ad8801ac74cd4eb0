// What ends an innings between overs: the computer captain's per-over rule and, in a replay, the
// declaration the log holds at this point.
#pragma once

#include "data/state.h"
#include "engine/aggression_chase.h"
#include "engine/declarations.h"
#include "engine/replay_values.h"

// The per-over rule of the innings in play; true when the computer's batting side declared.
// Defined here, so that the end of every over asks it in place.
inline bool ComputerPerOverRule() {
    switch (Current.inningsIndex) {
    case 0:
        return AdjustAggressionByProgress();
    case 1:
        return AdjustAggressionByLead();
    case 2:
        return CheckComputerDeclaration();
    default:
        return AdjustAggressionForChase();
    }
}

// Reads a declaration the replay log holds next and marks the innings declared.
bool ReadReplayedDeclaration();

// In a replay, the same; outside one, false. Asked after every delivery, so defined here.
inline bool ReplayedDeclaration() {
    return IsReplay() && ReadReplayedDeclaration();
}
