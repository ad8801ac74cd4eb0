// The weather stoppage: bad light or rain that halts play, and the time and overs it costs.
#pragma once

// What one stoppage has cost so far.
struct StoppageTally {
    int steps;
    int minutesLost;
    int oversLost;
};

// Counts one step of four minutes lost against the day: after the day's first hour lost, each
// step takes an over off the day's minimum, which never falls below 0.
void CountStoppageStep(StoppageTally& tally);
