// The new ball: taking it, its notice in the match logs, and a person's new ball taken between
// overs, recorded where a replay takes it again.
#include "engine/new_ball.h"

#include <algorithm>

#include "data/state.h"
#include "engine/ball_by_ball_lines.h"
#include "engine/highlights.h"
#include "engine/match_logs.h"
#include "engine/match_text.h"
#include "engine/replay_log.h"
#include "engine/replay_values.h"
#include "engine/test_access.h"
#include "engine/timed_commentary.h"

void TakeNewBall() {
    Current.ballOvers = 0;
    Current.ballWear = 0;
    Current.bounce = std::uint16_t(std::max(0, Current.bounce - 30));
}

void AnnounceNewBall() {
    EndBallByBallOverBlock();
    MatchText text;
    text << SideSquad(CurrentInnings->fieldingSide).name << " have taken the new ball.\n";
    WriteBallByBallText(text.view());
    WriteTimedCommentary(text.view());
    AddHighlight(text.view());
}

// Between overs the log ends with the last over's entries or a stoppage's, and the next over's
// start reads a new ball there before its bowler.
void TakePersonsNewBall() {
    TakeNewBall();
    if (!IsReplay()) {
        AppendReplayByte(CurrentTest->replayLog, kNewBallMarker);
    }
    AnnounceNewBall();
}

bool ReadReplayedNewBallMarker() {
    ReplayLog& log = CurrentTest->replayLog;
    std::uint8_t next = 0;
    if (!IsReplay() || log.cursor >= log.length || !PeekReplayByte(log, next) ||
        next != kNewBallMarker) {
        return false;
    }
    ReadReplayByte(log, next);
    return true;
}

bool TakeReplayedNewBall() {
    if (!ReadReplayedNewBallMarker()) {
        return false;
    }
    TakeNewBall();
    return true;
}
