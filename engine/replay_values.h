// Whether the Test in play is being replayed, and checked reads of the values its log holds.
#pragma once

#include "data/series_record.h"
#include "data/state.h"

// Either side is marked as replayed; defined here, as every step of play asks it.
inline bool IsReplay() {
    return ((CurrentSeries.sideControl[0] | CurrentSeries.sideControl[1]) & kReplayedSide) != 0;
}

// In a replay that read a bad or missing value: says so, closes the match logs and ends the
// series instead of playing on. True when the step of play about to be taken is not to be.
bool StopReplayAfterFault();

// The next byte of the Test's log, when it was recorded and is at most highest; otherwise
// ReplayFault is set, the cursor stays and fallback is the result.
int ReadCheckedReplayByte(int highest, int fallback);

// The same for a word of the log.
int ReadCheckedReplayWord(int highest, int fallback);
