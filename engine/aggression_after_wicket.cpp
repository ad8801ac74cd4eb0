// A computer side's aggression after a wicket: the batsmen steady, the fielders attack.
#include "engine/aggression_after_wicket.h"

#include "data/state.h"
#include "engine/aggression_moves.h"
#include "engine/side_control.h"
#include "engine/test_access.h"

// In a play-by-mail league the aggressions entered with the team hold instead.
void AdjustBattingAfterWicket() {
    if (IsComputerSide(BattingSide()) && !IsPlayByMailLeague()) {
        MoveBatsmanAggression(Current.nonStriker, -1);
        MoveBattingTeamAggression(-1);
    }
}

void AdjustBowlingAfterWicket() {
    if (IsComputerSide(FieldingSide()) && !IsPlayByMailLeague()) {
        MoveBowlerAggression(Current.bowler, 1);
        MoveFieldingTeamAggression(1);
    }
}
