// Reads back the declaration that the replay log holds between overs.
#include "engine/per_over_rule.h"

#include "data/state.h"
#include "engine/replay_log.h"
#include "engine/replay_values.h"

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
