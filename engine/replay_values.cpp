// Whether the Test in play is being replayed, and checked reads of the values its log holds.
#include "engine/replay_values.h"

#include <cstdint>

#include "data/series_record.h"
#include "data/state.h"
#include "engine/match_flow.h"
#include "engine/match_logs.h"
#include "engine/match_messages.h"
#include "engine/replay_log.h"
#include "engine/state.h"
#include "platform/message_box.h"

// Reads of the log are checked against its recorded length and a highest value. A failed check
// only sets ReplayFault and hands back the fallback, so the caller can finish its step;
// StopReplayAfterFault then turns the flag into the end of the replay.
bool StopReplayAfterFault() {
    if (!IsReplay() || !ReplayFault) {
        return false;
    }
    // The message, the closing and the post happen once, while later calls still return true.
    if (!ReplayStopped) {
        ReplayStopped = true;
        platform::ShowMessageBox("The record of this Test is damaged or incomplete, so its replay "
                                 "has been stopped.",
                                 "Replay");
        CloseMatchLogFiles();
        PostMainWindowMessage(WM_ENDSERIES, 0);
    }
    return true;
}

int ReadCheckedReplayByte(int highest, int fallback) {
    ReplayLog& log = CurrentTest->replayLog;
    std::uint8_t value = 0;
    if (log.cursor >= log.length || !PeekReplayByte(log, value) || value > highest) {
        ReplayFault = true;
        return fallback;
    }
    ReadReplayByte(log, value);
    return value;
}

int ReadCheckedReplayWord(int highest, int fallback) {
    ReplayLog& log = CurrentTest->replayLog;
    std::uint16_t value = 0;
    // Both bytes must be recorded: with a length of 10, a cursor of 8 is read and 9 is a fault.
    if (log.cursor + 2 > log.length || !ReadReplayWord(log, value)) {
        ReplayFault = true;
        return fallback;
    }
    if (value > highest) {
        // The word was already read past, so the cursor goes back to its start.
        log.cursor = std::uint16_t(log.cursor - 2);
        ReplayFault = true;
        return fallback;
    }
    return value;
}
