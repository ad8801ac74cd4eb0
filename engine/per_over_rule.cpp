// What ends an innings between overs: the computer captain's per-over rule and, in a replay, the
// declaration the log holds at this point.
#include "engine/per_over_rule.h"

#include "data/state.h"
#include "engine/aggression_chase.h"
#include "engine/declarations.h"
#include "engine/replay_log.h"
#include "engine/replay_values.h"

bool ComputerPerOverRule() {
    switch (Current.inningsIndex) {
    case 0:
        return AdjustAggressionByProgress();
    case 1:
        return AdjustAggressionByLead();
    case 2:
        return CheckComputerDeclaration();
    default:
        return AdjustAggressionForChase();
    }
}

bool ReadReplayedDeclaration() {
    std::uint8_t next = 0;
    ReplayLog& log = CurrentTest->replayLog;
    if (log.cursor >= log.length || !PeekReplayByte(log, next) || next != kDeclarationMarker) {
        return false;
    }
    ReadReplayByte(log, next);
    CurrentInnings->state = kInningsDeclared;
    return true;
}
