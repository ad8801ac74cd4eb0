// The outcomes of a delivery that score: runs off the bat, wides, no-balls, leg byes and byes.
#pragma once

// Each returns 1 when the delivery reached the target and so ended the innings, else 0. Given -1
// in live play, a handler takes or draws its own amount; a replay gives the recorded amount.
int ScoreRuns(int runs);
int DrawExtrasOutcome();
int ScoreWide(int runs);
int ScoreNoBall();
int ScoreLegByes(int runs);
int ScoreByes(int runs);
