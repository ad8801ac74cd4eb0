// The start and the end of an over.
#pragma once

#include <cstdint>

// Checks that play can go on, settles the bowler and the aggressions of the over, records them
// and posts the first ball.
void StartOver();

// Closes the over: maiden, tiredness, clock, wear, intervals, new ball, bowling change and change
// of ends; then posts the next over or the end of the innings.
void EndOver(std::uint32_t overCount);
