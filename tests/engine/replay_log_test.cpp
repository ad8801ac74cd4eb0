// The replay log: byte and word order, peeks and reads, and its limit.
#include <gtest/gtest.h>

#include <memory>

#include "engine/replay_log.h"

namespace {

// Exercises the log's append, read and peek calls on a cleared log, mostly around its upper limit.
// Appending and reading move the same cursor, so a test sets it by hand before reading back what
// it wrote. The length is the furthest point that appends have reached, and reads pay it no
// attention.
std::unique_ptr<ReplayLog> EmptyLog() {
    auto log = std::make_unique<ReplayLog>();
    ClearReplayLog(*log);
    return log;
}

TEST(ReplayLog, WordsAreWrittenLowByteFirstAtAnyPosition) {
    auto log = EmptyLog();
    // Values are cut to their size: 0x1FF leaves 0xFF, and 0x12345 leaves 0x2345, stored as 0x45
    // then 0x23. The word starts at index 1, so it needs no even position.
    EXPECT_TRUE(AppendReplayByte(*log, 0x1FF));
    EXPECT_TRUE(AppendReplayWord(*log, 0x12345));
    EXPECT_EQ(log->data[0], 0xFF);
    EXPECT_EQ(log->data[1], 0x45);
    EXPECT_EQ(log->data[2], 0x23);
    EXPECT_EQ(log->length, 3);
    EXPECT_EQ(log->cursor, 3);

    log->cursor = 0;
    std::uint8_t byte = 0;
    std::uint16_t word = 0;
    EXPECT_TRUE(ReadReplayByte(*log, byte));
    EXPECT_TRUE(ReadReplayWord(*log, word));
    EXPECT_EQ(byte, 0xFF);
    EXPECT_EQ(word, 0x2345);
    EXPECT_EQ(log->cursor, log->length);
}

TEST(ReplayLog, APeekThenAReadGiveTheSameByteAndMoveByOne) {
    auto log = EmptyLog();
    AppendReplayByte(*log, kDeclarationMarker);
    AppendReplayByte(*log, 7);
    log->cursor = 0;
    std::uint8_t peeked = 0;
    std::uint8_t read = 0;
    EXPECT_TRUE(PeekReplayByte(*log, peeked));
    EXPECT_EQ(log->cursor, 0);
    EXPECT_TRUE(ReadReplayByte(*log, read));
    EXPECT_EQ(peeked, kDeclarationMarker);
    EXPECT_EQ(read, kDeclarationMarker);
    EXPECT_EQ(log->cursor, 1);
}

TEST(ReplayLog, RewritingEarlierBytesKeepsTheLength) {
    auto log = EmptyLog();
    AppendReplayWord(*log, 1);
    AppendReplayWord(*log, 2);
    // The append overwrites the second of four bytes. The length grows only when the cursor passes
    // it, so it stays 4.
    log->cursor = 1;
    AppendReplayByte(*log, 9);
    EXPECT_EQ(log->length, 4);
    EXPECT_EQ(log->cursor, 2);
}

// Serves both the append and the read limits: where the cursor starts, how many bytes the call
// handles and whether it should return true.
struct LimitCase {
    const char* name;
    int cursor;
    int bytes; // 1 or 2
    bool accepted;
};

TEST(ReplayLog, AppendsThatWouldReachTheCapacityAreRefused) {
    // An append may leave the cursor at 10239 at most: a word at 10237 ends there, while one at
    // 10238 would end at 10240 and is refused whole.
    const LimitCase cases[] = {
        {"byte at 10238", 10238, 1, true},      {"byte at 10239", 10239, 1, false},
        {"word at 10237", 10237, 2, true},      {"word at 10238", 10238, 2, false},
        {"byte past the end", 12000, 1, false},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto log = EmptyLog();
        log->cursor = std::uint16_t(c.cursor);
        const bool accepted =
            c.bytes == 1 ? AppendReplayByte(*log, 0xAB) : AppendReplayWord(*log, 0xABCD);
        EXPECT_EQ(accepted, c.accepted);
        EXPECT_EQ(log->cursor, c.accepted ? c.cursor + c.bytes : c.cursor);
        // An accepted append carries the length from 0 straight to the new cursor, whatever lies
        // between.
        EXPECT_EQ(log->length, c.accepted ? c.cursor + c.bytes : 0);
    }
}

TEST(ReplayLog, AWordAt10237FillsTheLogAndAFurtherByteIsRefused) {
    auto log = EmptyLog();
    log->cursor = 10237;
    EXPECT_TRUE(AppendReplayWord(*log, 0x0102));
    EXPECT_EQ(log->length, 10239);
    EXPECT_FALSE(AppendReplayByte(*log, 3));
    EXPECT_EQ(log->cursor, 10239);
}

TEST(ReplayLog, ReadsAtTheLimitLeaveTheirDestinationAndTheCursor) {
    const LimitCase cases[] = {
        {"byte read at 10238", 10238, 1, true},
        {"byte read at 10239", 10239, 1, false},
        {"word read at 10237", 10237, 2, true},
        {"word read at 10238", 10238, 2, false},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto log = EmptyLog();
        log->data[10237] = 0x11;
        log->data[10238] = 0x22;
        // Real data behind the limit, so a read that ignored the limit would be noticed in its
        // destination.
        log->data[10239] = 0x33;
        log->cursor = std::uint16_t(c.cursor);
        // Differs from the stored bytes, so an untouched destination can be recognised.
        std::uint8_t byte = 0xEE;
        std::uint16_t word = 0xEEEE;
        const bool read = c.bytes == 1 ? ReadReplayByte(*log, byte) : ReadReplayWord(*log, word);
        EXPECT_EQ(read, c.accepted);
        if (c.accepted) {
            EXPECT_EQ(log->cursor, c.cursor + c.bytes);
        } else {
            EXPECT_EQ(log->cursor, c.cursor);
            EXPECT_EQ(byte, 0xEE);
            EXPECT_EQ(word, 0xEEEE);
        }
        std::uint8_t peeked = 0xEE;
        // Peeking obeys the same limit as reading a byte.
        log->cursor = 10239;
        EXPECT_FALSE(PeekReplayByte(*log, peeked));
        EXPECT_EQ(peeked, 0xEE);
    }
}

TEST(ReplayLog, ReadsDoNotConsultTheLength) {
    auto log = EmptyLog();
    // Written past the calls, so the length stays 0 and yet the read succeeds. A caller cannot
    // take a true result as proof that the byte was recorded.
    log->data[5] = 42;
    log->cursor = 5;
    std::uint8_t byte = 0;
    EXPECT_TRUE(ReadReplayByte(*log, byte));
    EXPECT_EQ(byte, 42);
    EXPECT_EQ(log->length, 0);
}

} // namespace
