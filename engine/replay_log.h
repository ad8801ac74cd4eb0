// Appending to and reading back a Test's replay log.
#pragma once

#include <cstdint>

#include "data/test_record.h"

// Marker bytes a replay finds by peeking.
inline constexpr std::uint8_t kDeclarationMarker = 255;
inline constexpr std::uint8_t kNewBallMarker = 240;

// Whether n bytes at the cursor stay before the log's capacity.
inline bool FitsBeforeCapacity(std::uint16_t cursor, int n) {
    return n >= 0 && int(cursor) + n < kReplayLogCapacity;
}

// Moves the cursor past n bytes just written at it, and the log's length with it.
inline void MovePastAppended(ReplayLog& log, int n) {
    log.cursor = std::uint16_t(log.cursor + n);
    // A log being written grows at its end.
    if (log.cursor > log.length) [[likely]] {
        log.length = log.cursor;
    }
}

// Appends n bytes at the cursor; refused (false, nothing changed) when the cursor would reach
// the log's capacity.
bool AppendReplayBytes(ReplayLog& log, const std::uint8_t* source, int n);
// The low 8 bits; defined here, as every delivery appends its outcome.
inline bool AppendReplayByte(ReplayLog& log, unsigned value) {
    if (!FitsBeforeCapacity(log.cursor, 1)) {
        return false;
    }
    log.data[log.cursor] = std::uint8_t(value & 0xFF);
    MovePastAppended(log, 1);
    return true;
}
// The low 16 bits, least significant byte first.
bool AppendReplayWord(ReplayLog& log, unsigned value);

// Reads n bytes at the cursor and moves past them; at the capacity nothing is read, the
// destination and the cursor stay as they were, and the result is false.
bool ReadReplayBytes(ReplayLog& log, std::uint8_t* destination, int n);
bool ReadReplayByte(ReplayLog& log, std::uint8_t& destination);
bool ReadReplayWord(ReplayLog& log, std::uint16_t& destination);

// As the reads, with the cursor left where it is.
bool PeekReplayBytes(const ReplayLog& log, std::uint8_t* destination, int n);
bool PeekReplayByte(const ReplayLog& log, std::uint8_t& destination);
