// The score at each interval: the session lines, their highlight and the not-out batsmen.
#pragma once

enum SessionKind { kLunchSession = 0, kTeaSession = 1, kStumpsSession = 2 };

// Stores the session's line, adds its highlight and writes it, with the not-out batsmen, to the
// commentary.
void WriteSessionSummary(int kind);
