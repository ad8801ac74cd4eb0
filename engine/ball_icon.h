// The mark of each delivery: in the over strip, in the ball-by-ball line and in the Over window.
#pragma once

// Zero-run wides have a code of their own, so that no wide is ever recorded as six runs.
inline constexpr int kWideOfNoRuns = 65;

// Whether an outcome code is a wide, of any runs.
constexpr bool IsWideOutcome(int code) {
    return (code >= 8 && code <= 11) || code == kWideOfNoRuns;
}

// Marks the latest delivery by its outcome code.
void DrawBallIcon();
