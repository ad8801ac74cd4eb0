// The match's highlights: the latest notable events, each behind the time it happened.
#include "engine/highlights.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "data/state.h"
#include "engine/clock_time.h"
#include "engine/match_screen.h"
#include "engine/match_text.h"
#include "engine/pace_class.h"

namespace {

// "hh:mm  " with the time of the present ball at the start of the line; nothing while the clock
// is 0. The characters written.
std::size_t WriteTimeStamp(char* line) {
    int time = Current.timeOfDay;
    if (time == 0) {
        return 0;
    }
    const int balls = Current.legalBalls;
    if (balls >= 1 && balls <= 5) {
        time = CarryClock(time + GetBowlerPaceClass() * balls / 6);
    }
    // The clock is never negative: unsigned remainders are the cheaper.
    const auto& hours = kTwoDigits[unsigned(time) / 100 % 100];
    const auto& minutes = kTwoDigits[unsigned(time) % 100];
    const char stamp[] = {hours[0], hours[1], ':', minutes[0], minutes[1], ' ', ' '};
    std::memcpy(line, stamp, sizeof stamp);
    return sizeof stamp;
}

bool IsKeptAsItIs(unsigned char c) {
    return c >= ' ' && c != 0x7F;
}

// How many of eight characters, read in their order, come before the first one not kept as it
// is (below the blank, or 0x7F); 8 when all are kept. The lowest flagged byte of each test is
// exact (a wrong flag can only follow a true one), so the first character found is the first.
std::size_t KeptCharactersOf(std::uint64_t eight) {
    static_assert(std::endian::native == std::endian::little,
                  "the first character is the lowest byte");
    constexpr std::uint64_t kEachByte = 0x0101010101010101ull;
    constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
    const std::uint64_t belowBlank = (eight - kEachByte * ' ') & ~eight;
    const std::uint64_t delete7F = eight ^ (kEachByte * 0x7F);
    const std::uint64_t notKept = (belowBlank | ((delete7F - kEachByte) & ~delete7F)) & kHighBits;
    return std::size_t(std::countr_zero(notKept)) / 8;
}

// Sixteen characters tested at once, in the compiler's portable vectors.
using SixteenCharacters = unsigned char __attribute__((vector_size(16)));
using TwoWords = std::uint64_t __attribute__((vector_size(16)));

// How many of sixteen characters come before the first one not kept as it is; 16 when all are.
std::size_t KeptCharactersOf(SixteenCharacters sixteen) {
    // Each character's lane is all ones where it is not kept, and nothing where it is.
    const TwoWords notKept = TwoWords((sixteen < ' ') | (sixteen == 0x7F));
    if (notKept[0] != 0) {
        return std::size_t(std::countr_zero(notKept[0])) / 8;
    }
    if (notKept[1] != 0) {
        return 8 + std::size_t(std::countr_zero(notKept[1])) / 8;
    }
    return 16;
}

// Copies a block of characters whole; how many of them come before the first one not kept.
template <typename Block> std::size_t CopyBlock(const char* from, char* to) {
    Block block;
    std::memcpy(&block, from, sizeof block);
    std::memcpy(to, &block, sizeof block);
    return KeptCharactersOf(block);
}

// The run of kept characters of a text of at least one block, copied block by block. The last
// block ends at the text's end and may overlap characters already copied, which are all kept,
// so the first character it finds not kept is the first of the rest.
template <typename Block>
std::size_t CopyKeptBlocks(const char* from, char* to, std::size_t count) {
    constexpr std::size_t kSize = sizeof(Block);
    std::size_t copied = 0;
    while (copied + kSize <= count) {
        const std::size_t kept = CopyBlock<Block>(from + copied, to + copied);
        copied += kept;
        if (kept < kSize) {
            return copied;
        }
    }
    if (copied == count) {
        return copied;
    }
    const std::size_t last = count - kSize;
    return last + CopyBlock<Block>(from + last, to + last);
}

// Copies the run of characters kept as they are from the start of the text, at most count of
// them; the characters copied. Blocks go in whole: what they put after a character not kept,
// never past count, is written over or cleared after.
std::size_t CopyKeptRun(const char* from, char* to, std::size_t count) {
    if (count >= sizeof(SixteenCharacters)) {
        return CopyKeptBlocks<SixteenCharacters>(from, to, count);
    }
    if (count >= sizeof(std::uint64_t)) {
        return CopyKeptBlocks<std::uint64_t>(from, to, count);
    }
    std::size_t copied = 0;
    while (copied < count && IsKeptAsItIs(static_cast<unsigned char>(from[copied]))) {
        to[copied] = from[copied];
        ++copied;
    }
    return copied;
}

} // namespace

// The text goes into the line as it is cleaned: a line end becomes two blanks (one that opens
// the text is dropped) and every other character below the blank is dropped; characters of the
// game's character set above it are kept. What does not fit is cut.
void AddHighlight(std::string_view text) {
    auto& lines = Current.highlights;
    // Line by line: each line's copy is a few moves, where the library's move of them all costs
    // more than it moves.
    for (int i = 0; i + 1 < kHighlightLines; ++i) {
        std::memcpy(lines[i], lines[i + 1], sizeof lines[i]);
    }
    char* line = lines[kHighlightLines - 1];
    const std::size_t last = sizeof lines[0] - 1;
    std::size_t at = WriteTimeStamp(line);
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size && at < last) {
        const std::size_t end = std::min(size, i + (last - at));
        const std::size_t kept = CopyKeptRun(text.data() + i, line + at, end - i);
        i += kept;
        at += kept;
        if (i == end) {
            continue;
        }
        if (text[i] == '\n' && i != 0) {
            line[at++] = ' ';
            if (at < last) {
                line[at++] = ' ';
            }
        }
        ++i;
    }
    std::memset(line + at, 0, sizeof lines[0] - at);
    if (const auto draw = InstalledMatchScreen().drawHighlights) {
        draw();
    }
}
