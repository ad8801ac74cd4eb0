// The start of each innings and the end of each innings of a Test.
#pragma once

// Before innings k (0-3): the toss and the match logs' opening lines before the first, the
// follow-on before the third, the target before the fourth; then the innings is set up, or the
// Test ends when its days are used up or the match is decided.
void StartInnings(int inningsIndex);

// After an innings: its bowling and batting points, the unbroken partnership, the end-of-innings
// line and the scoreboard for a person; then the end of the Test, or the changeover and the
// start of the next innings.
void EndInnings();
