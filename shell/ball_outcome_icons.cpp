// The icons that picture a delivery's outcome in the Over window.
#include "shell/ball_outcome_icons.h"

#include "engine/ball_icon.h"

// Turns an outcome code into the names of one or two icons by a plain switch, with no state kept.
// Codes 8 to 11 and kWideOfNoRuns share one icon, so the runs of a wide are not told apart. Codes
// 24 to 26 pair the run-out appeal with the runs: 25 gives "Ball_RunOutAppeal" and "Ball_Runs2",
// while 23 gives the appeal alone. A code with no case, such as 6 or 14, gives two empty names,
// which callers must expect.
BallOutcomeIcons GetBallOutcomeIcons(int code) {
    switch (code) {
    case 1:
        return {"Ball_NoRun", ""};
    case 2:
        return {"Ball_Run1", ""};
    case 3:
        return {"Ball_Runs2", ""};
    case 4:
        return {"Ball_Runs3", ""};
    case 5:
        return {"Ball_Runs4", ""};
    case 7:
        return {"Ball_Runs6", ""};
    case 8:
    case 9:
    case 10:
    case 11:
    case kWideOfNoRuns:
        return {"Ball_Wide", ""};
    case 12:
        return {"Ball_LegBye1", ""};
    case 13:
        return {"Ball_LegByes2", ""};
    case 15:
        return {"Ball_LegByes4", ""};
    case 16:
        return {"Ball_Bye1", ""};
    case 17:
        return {"Ball_Byes2", ""};
    case 19:
        return {"Ball_Byes4", ""};
    case 21:
        return {"Ball_CatchChance", ""};
    case 23:
        return {"Ball_RunOutAppeal", ""};
    case 24:
        return {"Ball_RunOutAppeal", "Ball_Run1"};
    case 25:
        return {"Ball_RunOutAppeal", "Ball_Runs2"};
    case 26:
        return {"Ball_RunOutAppeal", "Ball_Runs3"};
    case 27:
        return {"Ball_LBWAppeal", ""};
    case 28:
        return {"Ball_StumpedAppeal", ""};
    case 32:
        return {"Ball_Bowled", ""};
    case 33:
        return {"Ball_Caught", ""};
    case 35:
        return {"Ball_RunOut", ""};
    case 36:
        return {"Ball_LBW", ""};
    case 37:
        return {"Ball_Stumped", ""};
    case 64:
        return {"Ball_NoBall", ""};
    default:
        return {"", ""};
    }
}
