// The new ball: taking it, its notice in the match logs, and a person's new ball taken between
// overs, recorded where a replay takes it again.
#pragma once

// The ball's overs and wear back to 0, the bounce 30 lower (not below 0).
void TakeNewBall();

// "<squad> have taken the new ball." in the ball-by-ball and commentary files and the highlights.
void AnnounceNewBall();

// A person takes the new ball before the next over: taken, recorded and announced.
void TakePersonsNewBall();

// In a replay, reads the mark of a new ball when the log holds one at this place; whether it
// did.
bool ReadReplayedNewBallMarker();

// In a replay, takes the new ball when the log holds one at this place; whether it did.
bool TakeReplayedNewBall();
