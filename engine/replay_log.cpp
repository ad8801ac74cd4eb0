// Appending to and reading back a Test's replay log.
#include "engine/replay_log.h"

#include <cstring>

// Moves bytes between a caller's buffer and the log at the single cursor that appends and reads
// share. The byte and word forms go through the functions for n bytes, and a read is a peek
// followed by a move of the cursor. Reads here are held to the log's capacity and not to its
// recorded length, so a caller that wants recorded bytes alone compares cursor with length first.
bool AppendReplayBytes(ReplayLog& log, const std::uint8_t* source, int n) {
    if (!FitsBeforeCapacity(log.cursor, n)) {
        return false;
    }
    std::memcpy(log.data + log.cursor, source, std::size_t(n));
    MovePastAppended(log, n);
    return true;
}

bool AppendReplayWord(ReplayLog& log, unsigned value) {
    const std::uint8_t bytes[2] = {std::uint8_t(value & 0xFF), std::uint8_t((value >> 8) & 0xFF)};
    return AppendReplayBytes(log, bytes, 2);
}

bool PeekReplayBytes(const ReplayLog& log, std::uint8_t* destination, int n) {
    if (!FitsBeforeCapacity(log.cursor, n)) {
        return false;
    }
    std::memcpy(destination, log.data + log.cursor, std::size_t(n));
    return true;
}

bool PeekReplayByte(const ReplayLog& log, std::uint8_t& destination) {
    return PeekReplayBytes(log, &destination, 1);
}

bool ReadReplayBytes(ReplayLog& log, std::uint8_t* destination, int n) {
    if (!PeekReplayBytes(log, destination, n)) {
        return false;
    }
    log.cursor = std::uint16_t(log.cursor + n);
    return true;
}

bool ReadReplayByte(ReplayLog& log, std::uint8_t& destination) {
    return ReadReplayBytes(log, &destination, 1);
}

bool ReadReplayWord(ReplayLog& log, std::uint16_t& destination) {
    std::uint8_t bytes[2];
    if (!ReadReplayBytes(log, bytes, 2)) {
        return false;
    }
    // The low byte comes first, as AppendReplayWord stores it: 0x34 then 0x12 give 0x1234.
    destination = std::uint16_t(bytes[0] | (bytes[1] << 8));
    return true;
}
