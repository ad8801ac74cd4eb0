// The time of day of the delivery in play, from the over's start and its legal balls so far.
#include "engine/present_ball_time.h"

#include "data/state.h"
#include "engine/clock_time.h"
#include "engine/pace_class.h"

int PresentBallTime() {
    const int legalBalls = Current.legalBalls;
    if (legalBalls == 0) {
        return Current.timeOfDay;
    }
    return AddClockMinutes(Current.timeOfDay, GetBowlerPaceClass() * legalBalls / 6);
}
