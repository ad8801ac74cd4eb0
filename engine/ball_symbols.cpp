// The two-character symbol of each delivery's outcome in the ball-by-ball scorecard.
#include "engine/ball_symbols.h"

#include "engine/ball_icon.h"

namespace {

// Turns an outcome code into the two characters shown for it, first by ranges of consecutive codes
// and then by a switch for the single ones. Each table is indexed by the code less the first code
// of its range, so code 4 gives " 3".
const char* const kRuns[] = {" 1", " 2", " 3", " 4", " 5", " 6"};
const char* const kLegByes[] = {"L1", "L2", "L3", "L4"};
const char* const kByes[] = {"B1", "B2", "B3", "B4"};
const char* const kRunOutMissed[] = {"R1", "R2", "R3"};

} // namespace

const char* BallSymbol(int code) {
    if (code >= 2 && code <= 7) {
        return kRuns[code - 2];
    }
    if (IsWideOutcome(code)) {
        return "WD";
    }
    if (code >= 12 && code <= 15) {
        return kLegByes[code - 12];
    }
    if (code >= 16 && code <= 19) {
        return kByes[code - 16];
    }
    if (code >= 24 && code <= 26) {
        return kRunOutMissed[code - 24];
    }
    if (code >= 43 && code <= 63) {
        // Two blanks are still a symbol and are copied into the line, whereas null makes the
        // caller copy nothing.
        return "  ";
    }
    switch (code) {
    case 0:
        return "  ";
    case 1:
    case 20:
    case 22:
    case 29:
    case 30:
    case 31:
        return " .";
    case 21:
        return "DC";
    case 23:
        return "RM";
    case 27:
        return "LA";
    case 28:
        return "MS";
    case 32:
    case 33:
    case 35:
    case 36:
    case 37:
        return "W!";
    case 64:
        return "NB";
    default:
        return nullptr;
    }
}
