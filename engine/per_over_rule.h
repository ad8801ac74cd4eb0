// What ends an innings between overs: the computer captain's per-over rule and, in a replay, the
// declaration the log holds at this point.
#pragma once

// The per-over rule of the innings in play; true when the computer's batting side declared.
bool ComputerPerOverRule();

// In a replay, reads a declaration the log holds next and marks the innings declared.
bool ReplayedDeclaration();
