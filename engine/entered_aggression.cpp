// In a play-by-mail league the aggressions entered with a side's XI hold for the whole Test.
#include "engine/entered_aggression.h"

#include "data/state.h"
#include "engine/test_access.h"

namespace {

// Kept out of line, so that the check asked after every over is inlined where it is asked.
[[gnu::noinline]] void PutBackEnteredBowlingAggression(int side) {
    for (const int position : {int(Current.bowler), int(Current.otherBowler)}) {
        if (position >= 0 && position < 11) {
            Current.bowlingAggression[position] =
                CurrentTest->enteredBowlingAggression[position][side];
        }
    }
    Current.teamAggression[side] = CurrentTest->teamBowlingAggression[side];
}

[[gnu::noinline]] void PutBackEnteredBattingAggression(int side) {
    for (const int position : {int(Current.striker), int(Current.nonStriker)}) {
        if (position >= 0 && position < 11) {
            Current.battingAggression[position] =
                CurrentTest->enteredBattingAggression[position][side];
        }
    }
    Current.teamAggression[side] = CurrentTest->teamBattingAggression[side];
}

} // namespace

void ApplyEnteredBowlingAggression(int side) {
    if (IsPlayByMailLeague()) {
        PutBackEnteredBowlingAggression(side);
    }
}

void ApplyEnteredBattingAggression(int side) {
    if (IsPlayByMailLeague()) {
        PutBackEnteredBattingAggression(side);
    }
}
