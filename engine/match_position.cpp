// Where the Test in play stands: the overs bowled and left, and the batting side's lead.
#include "engine/match_position.h"

#include "data/state.h"
#include "engine/test_access.h"

int OversElapsed() {
    return (Current.day - 1) * Options.oversPerDay + Current.oversToday;
}

int OversLeft() {
    return Options.testDays * Options.oversPerDay - OversElapsed();
}

int BattingSideLead() {
    const int side = BattingSide();
    const int inPlay = int(CurrentInnings - CurrentTest->innings);
    int lead = 0;
    for (int innings = 0; innings <= inPlay; ++innings) {
        const int runs = CurrentTest->innings[innings].runs;
        lead += CurrentTest->innings[innings].battingSide == side ? runs : -runs;
    }
    return lead;
}

bool DeclarationAllowed() {
    const int k = Current.inningsIndex;
    return k < 3 && (k != 2 || BattingSideLead() >= 0);
}
