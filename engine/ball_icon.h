// The mark of each delivery: in the over strip, in the ball-by-ball line and in the Over window.
#pragma once

#include <cstdint>

#include "data/state.h"
#include "engine/match_flow.h"
#include "engine/state.h"

// Zero-run wides have a code of their own, so that no wide is ever recorded as six runs.
inline constexpr int kWideOfNoRuns = 65;

// Whether an outcome code is a wide, of any runs.
constexpr bool IsWideOutcome(int code) {
    return (code >= 8 && code <= 11) || code == kWideOfNoRuns;
}

// The latest delivery's mark in the ball-by-ball line and the Over window, as the over's
// delivery'th.
void MarkBallInLineAndWindow(int delivery);

// Marks the latest delivery by its outcome code. Defined here, as every delivery is marked: only
// a ball-by-ball file or watched play show more of it than the strip.
inline void DrawBallIcon() {
    const int column = Current.overStripColumn;
    // The strip holds twelve marks an over; later deliveries are counted but not marked there.
    if (column < kOverStripMarks) {
        Current.overStrip[Current.overStripRow % kOverStripRows].ballMarks[column] =
            Current.lastOutcome;
    }
    Current.overStripColumn = std::uint16_t(column + 1);
    if (BallByBallFile != nullptr || IsInteractivePlay()) {
        MarkBallInLineAndWindow(column + 1);
    }
}
