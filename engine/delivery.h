// One delivery of a Test: counted, decided or read back from the log, and the step after it.
#pragma once

#include "engine/delivery_decision.h"

// Plays the next delivery of the over, or in a replay the one its log holds; then posts the end
// of the over (six legal balls or the innings over) or the next ball.
void PlayDelivery();

// A replay: reads the outcome code of the delivery counted already and replays it with the
// handler that produced it. Returns 1 when it ended the innings.
int ReplayRecordedOutcome();

// Counts the delivery as a legal ball of the over, the striker, the bowler, his spell and the
// innings, with a dot ball as its outcome until a handler says otherwise.
void CountLegalBall(const DeliveryPairing& pairing);
