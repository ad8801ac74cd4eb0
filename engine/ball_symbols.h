// The two-character symbol of each delivery's outcome in the ball-by-ball scorecard.
#pragma once

// The symbol of an outcome code, two characters; null for the codes whose delivery leaves its
// place in the over line as it is.
const char* BallSymbol(int outcomeCode);
