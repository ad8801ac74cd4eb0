// Whether the Test in play is being replayed, and checked reads of the values its log holds.
#pragma once

#include <cstdint>
#include <cstring>

#include "data/series_record.h"
#include "data/state.h"

// The two sides' control words read as one, so that a bit of either side is tested at once.
inline std::uint32_t BothSidesControl() {
    std::uint32_t sides = 0;
    static_assert(sizeof CurrentSeries.sideControl == sizeof sides);
    std::memcpy(&sides, CurrentSeries.sideControl, sizeof sides);
    return sides;
}

// Either side is marked as replayed; defined here, as every step of play asks it.
inline bool IsReplay() {
    return (BothSidesControl() & (std::uint32_t(kReplayedSide) << 16 | kReplayedSide)) != 0;
}

// In a replay that read a bad or missing value: says so, closes the match logs and ends the
// series instead of playing on. True when the step of play about to be taken is not to be.
bool StopReplayAfterFault();

// The next byte of the Test's log, when it was recorded and is at most highest; otherwise
// ReplayFault is set, the cursor stays and fallback is the result.
int ReadCheckedReplayByte(int highest, int fallback);

// The same for a word of the log.
int ReadCheckedReplayWord(int highest, int fallback);
