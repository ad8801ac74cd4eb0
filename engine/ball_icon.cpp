// The mark of each delivery: in the over strip, in the ball-by-ball line and in the Over window.
#include "engine/ball_icon.h"

#include "data/state.h"
#include "engine/ball_by_ball_lines.h"
#include "engine/match_flow.h"
#include "engine/match_screen.h"

void DrawBallIcon() {
    const int column = Current.overStripColumn;
    const int row = Current.overStripRow % kOverStripRows;
    // The strip holds twelve marks an over; later deliveries are counted but not marked there.
    if (column < kOverStripMarks) {
        Current.overStrip[row].ballMarks[column] = Current.lastOutcome;
    }
    Current.overStripColumn = std::uint16_t(column + 1);
    const int shownSlot = Current.striker == Current.shownBatsmen[1] ? 1 : 0;
    PlaceBallByBallSymbol(Current.lastOutcome, column + 1, shownSlot);
    if (IsInteractivePlay()) {
        if (const auto draw = InstalledMatchScreen().drawBallIcon) {
            draw();
        }
    }
}
