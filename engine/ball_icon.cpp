// The mark of each delivery: in the over strip, in the ball-by-ball line and in the Over window.
#include "engine/ball_icon.h"

#include "data/state.h"
#include "engine/ball_by_ball_lines.h"
#include "engine/match_flow.h"
#include "engine/match_screen.h"

void MarkBallInLineAndWindow(int delivery) {
    const int shownSlot = Current.striker == Current.shownBatsmen[1] ? 1 : 0;
    PlaceBallByBallSymbol(Current.lastOutcome, delivery, shownSlot);
    if (IsInteractivePlay()) {
        if (const auto draw = InstalledMatchScreen().drawBallIcon) {
            draw();
        }
    }
}
