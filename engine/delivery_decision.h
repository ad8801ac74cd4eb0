// What a delivery comes to, decided from the players, the conditions and the generator's draws.
#pragma once

#include "data/state.h"
#include "engine/test_access.h"

// The figures of a delivery, worked out from the state of play before anything is drawn.
struct DeliveryFigures {
    int battingAttack;
    int bowlingAttack;
    int battingPressure;
    int batsmanStrength;
    int bowlerStrength;
    int chanceRange;
    int ratio;
};

// The XI positions (0-10) of the striker and the bowler of the over, and the batting and fielding
// sides (0 or 1), read once for the steps of a delivery.
struct DeliveryPairing {
    int striker;
    int bowler;
    int batting;
    int fielding;
};

inline DeliveryPairing CurrentPairing() {
    return {XIPositionOf(Current.striker), XIPositionOf(Current.bowler),
            CurrentInnings->battingSide & 1, CurrentInnings->fieldingSide & 1};
}

// The striker against the bowler of the over in the conditions of the Test in play, with their
// aggressions as they stand.
DeliveryFigures WorkOutDeliveryFigures(const DeliveryPairing& pairing);

enum class DeliveryKind {
    kChance, // the chance's own handler decides
    kDotBall,
    kExtra, // the kind of extra is drawn next
    kStroke,
};

struct DeliveryDecision {
    DeliveryKind kind;
    int runs;             // of a stroke: 0, 1, 2, 3, 4 or 6
    bool chanceOffStroke; // a stroke that went near a fielder: a chance follows its runs
};

// Takes the delivery's draws in their fixed order and decides it.
DeliveryDecision DecideDelivery(const DeliveryFigures& figures);
