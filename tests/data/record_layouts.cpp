// What each constructor writes, by byte offset, as the stored layouts document it.
#include "tests/data/record_layouts.h"

#include <cstdint>

namespace {

// Describes the starting contents of cricket records as byte images. Functions chain typed writes
// onto a LayoutImage, counting offsets from the caller's at, the start of the record. Large
// records are composed from small ones: a series places Tests, player stats, record rows and
// copies, and a Test places its innings, at base plus index times stride. Bytes that no write
// names are left out of the description, which separates padding and kept fields from zeroed ones.
// The functions share only the image, so a size and the stride used for it elsewhere must agree.
constexpr std::uint16_t kNone = 0xFFFF;

// The holder takes 34 bytes. ExpectNewRecordEntry puts it last, so this size counts towards the
// offsets in ExpectNewRecordsRow.
void ExpectNewRecordHolder(LayoutImage& image, std::size_t at) {
    image.u16s(at, 3, kNone).fill(at + 6, 22, 0).u16(at + 28, 0).u16(at + 30, kNone);
    image.u8(at + 32, 0xFF).u8(at + 33, 0xFF);
}

enum class Block { None, Batting, Bowling, Fielding, Points };

// An entry is its leading words, an optional stats block and the holder, 2 * words + block + 34
// bytes. One word with a batting block gives 2 + 30 + 34 = 66, the step from 114 to 180 in
// ExpectNewRecordsRow.
void ExpectNewRecordEntry(LayoutImage& image, std::size_t at, int words, Block block) {
    image.u16s(at, std::size_t(words), kNone);
    std::size_t holder = at + 2 * std::size_t(words);
    // Each case has to advance holder by exactly the bytes its block occupies, or the holder would
    // be described over the block or past its place.
    switch (block) {
    case Block::Batting:
        ExpectNewBattingStats(image, holder);
        holder += 30;
        break;
    case Block::Bowling:
        ExpectNewBowlingStats(image, holder);
        holder += 30;
        break;
    case Block::Fielding:
        image.fill(holder, 8, 0);
        holder += 8;
        break;
    case Block::Points:
        ExpectNewPointsStats(image, holder);
        holder += 12;
        break;
    case Block::None:
        break;
    }
    ExpectNewRecordHolder(image, holder);
}

// Shared by a new Test and one about to be replayed. Bytes 6 to 53 are left unnamed, so the 22
// words at 6 are emptied by ExpectNewTest alone.
void ExpectTestPlayReset(LayoutImage& image, std::size_t at, const char* status) {
    image.u16s(at, 3, kNone).fill(at + 54, 132, 0).text(at + 186, 82, status).u16(at + 268, 0);
    for (std::size_t innings = 0; innings < 4; ++innings) {
        // The fourth innings starts at 270 + 364 * 3 = 1362 and its stride ends at 1726, well
        // before the next named byte at 1830.
        ExpectNewInnings(image, at + 270 + 364 * innings);
    }
    image.fill(at + 1830, 5, 0).u16s(at + 1836, 3, 0);
}

// Offsets 30 to 109 mirror 930 to 1009 of ExpectNewSquad, 900 bytes lower. The empty word at 110
// follows at once, where the squad has ten zero bytes first.
void ExpectNewSquadCopy(LayoutImage& image, std::size_t at, int number) {
    image.text(at, 21, NumberedName("Squad No. ", number)).text(at + 21, 9, "ABC");
    image.u16(at + 30, 0).u16(at + 32, 0).u16s(at + 34, 30, kNone).u16s(at + 94, 6, kNone);
    image.u16(at + 108, 0).u16(at + 110, kNone);
}

// From byte 30 on, the values are those ExpectNewGround has from 42, moved down by 12: 1100 stands
// at 30 here and at 42 there.
void ExpectNewGroundCopy(LayoutImage& image, std::size_t at, int number) {
    image.text(at, 21, NumberedName("Ground No. ", number)).fill(at + 21, 8, 0);
    image.u16(at + 30, 1100).u16(at + 32, 2000).fill(at + 34, 11, 6).u8(at + 45, 0).u8(at + 46, 0);
}

} // namespace

// Fills 30 bytes without a gap. The float starts at minus a million, while the bowling one starts
// at plus a million, so the signs must not be swapped.
void ExpectNewBattingStats(LayoutImage& image, std::size_t at) {
    image.u16s(at, 3, 0).u32(at + 6, 0).f32(at + 10, -1000000.0f).u16(at + 14, 0xFFFF);
    image.u16s(at + 16, 3, 0).u32(at + 22, 0).u16(at + 26, 0).u16(at + 28, 0);
}

void ExpectNewBowlingStats(LayoutImage& image, std::size_t at) {
    image.u16(at, 0).u32(at + 2, 0).u16(at + 6, 0).u32(at + 8, 0).u16(at + 12, 0);
    image.f32(at + 14, 1000000.0f).u16s(at + 18, 6, 0);
}

// The last word holds -9999 in 16 bits, 65536 - 9999 = 55537. The float is -999999, not the
// -1000000 of the batting block.
void ExpectNewPointsStats(LayoutImage& image, std::size_t at) {
    image.u16(at, 0).u32(at + 2, 0).f32(at + 6, -999999.0f).u16(at + 10, std::uint16_t(-9999));
}

// The blocks lie end to end: 30 + 30 + 8 + 12 = 80 bytes, the stride ExpectNewSeries uses.
void ExpectNewPlayerStats(LayoutImage& image, std::size_t at) {
    ExpectNewBattingStats(image, at);
    ExpectNewBowlingStats(image, at + 30);
    image.fill(at + 60, 8, 0);
    ExpectNewPointsStats(image, at + 68);
}

void ExpectNewPlayerCore(LayoutImage& image, std::size_t at, int number) {
    // Scoring rate (33), bowling role (35) and the padding byte 37 keep what they held.
    image.text(at, 21, NumberedName("Player No. ", number)).text(at + 21, 9, "");
    image.u16(at + 30, 0).u8(at + 32, 0).u8(at + 34, 0).u8(at + 36, 0).u8(at + 38, 3);
    image.fill(at + 39, 5, 0);
}

// The stats start at 176 because the 44-byte core is followed by 12 + 120 zero bytes.
void ExpectNewPlayer(LayoutImage& image, std::size_t at, int number) {
    ExpectNewPlayerCore(image, at, number);
    image.fill(at + 44, 12, 0).fill(at + 56, 120, 0);
    ExpectNewPlayerStats(image, at + 176);
}

void ExpectNewSquad(LayoutImage& image, std::size_t at, int number) {
    image.text(at, 21, NumberedName("Squad No. ", number)).text(at + 21, 9, "ABC");
    image.u16(at + 930, 0).u16(at + 932, 0).u16s(at + 934, 30, kNone).u16s(at + 994, 6, kNone);
    image.u16(at + 1008, 0).fill(at + 1010, 10, 0).u16(at + 1020, kNone);
    // The block's last words end at 1158 + 160 = 1318, where the final word follows. Its byte 147
    // is unnamed, which puts the words after it on an even offset.
    const std::size_t block = at + 1158;
    image.fill(block, 30, 0xFF).fill(block + 30, 24, 5).fill(block + 54, 90, 0);
    image.fill(block + 144, 3, 0xFF).u16s(block + 148, 3, 0).u16s(block + 154, 3, kNone);
    image.u16(at + 1318, kNone);
}

void ExpectNewGround(LayoutImage& image, std::size_t at, int number) {
    image.text(at, 21, NumberedName("Ground No. ", number)).fill(at + 21, 8, 0);
    image.fill(at + 30, 10, 0).u8(at + 40, 1).u16(at + 42, 1100).u16(at + 44, 2000);
    image.fill(at + 46, 11, 6).u8(at + 57, 0).u8(at + 58, 0);
}

void ExpectNewCountry(LayoutImage& image, std::size_t at, int number) {
    image.text(at, 21, NumberedName("Country No. ", number)).text(at + 21, 21, "ABC");
    image.fill(at + 42, 10, 0);
}

// Each offset is the previous one plus that entry's size, so changing the words or block of one
// entry moves all that follow. The last ends at 1032 + 2 + 12 + 34 = 1080, the distance between
// the two rows of a series.
void ExpectNewRecordsRow(LayoutImage& image, std::size_t at) {
    ExpectNewRecordEntry(image, at + 0, 2, Block::None);
    ExpectNewRecordEntry(image, at + 38, 1, Block::None);
    ExpectNewRecordEntry(image, at + 74, 3, Block::None);
    ExpectNewRecordEntry(image, at + 114, 1, Block::Batting);
    for (std::size_t wicket = 0; wicket < 10; ++wicket) {
        ExpectNewRecordEntry(image, at + 180 + 42 * wicket, 4, Block::None);
    }
    ExpectNewRecordEntry(image, at + 600, 3, Block::None);
    ExpectNewRecordEntry(image, at + 640, 3, Block::None);
    ExpectNewRecordEntry(image, at + 680, 1, Block::Bowling);
    ExpectNewRecordEntry(image, at + 746, 3, Block::None);
    ExpectNewRecordEntry(image, at + 786, 3, Block::None);
    ExpectNewRecordEntry(image, at + 826, 1, Block::Fielding);
    ExpectNewRecordEntry(image, at + 870, 3, Block::None);
    ExpectNewRecordEntry(image, at + 910, 3, Block::None);
    ExpectNewRecordEntry(image, at + 950, 1, Block::Fielding);
    ExpectNewRecordEntry(image, at + 994, 2, Block::None);
    ExpectNewRecordEntry(image, at + 1032, 1, Block::Points);
}

void ExpectNewInnings(LayoutImage& image, std::size_t at) {
    image.u16s(at, 2, kNone).u16s(at + 4, 11, kNone).u16s(at + 26, 10, kNone);
    image.u16(at + 46, kNone).u16(at + 48, 0);
    for (std::size_t i = 0; i < 11; ++i) {
        const std::size_t batsman = at + 50 + 10 * i;
        image.u16s(batsman, 2, 0).u8(batsman + 4, 0xFF).u8(batsman + 5, 0xFF);
        image.u16(batsman + 6, 0).u8(batsman + 8, 0).u8(batsman + 9, 0);
    }
    image.fill(at + 160, 60, 0).fill(at + 220, 4, 0);
    for (std::size_t i = 0; i < 11; ++i) {
        // Each bowler entry's padding bytes 3 and 11 keep what they held.
        const std::size_t bowler = at + 224 + 12 * i;
        image.u16(bowler, 0).u8(bowler + 2, 0).u16(bowler + 4, 0).fill(bowler + 6, 5, 0);
    }
    image.u16(at + 356, 0).u8(at + 358, 0).u16(at + 360, 0).u8(at + 362, 0);
}

void ExpectNewTest(LayoutImage& image, std::size_t at) {
    ExpectTestPlayReset(image, at, "Not yet played.");
    image.u16s(at + 6, 22, kNone);
    // In 32 bits -32767 is 0xFFFF8001, so the upper half is 0xFFFF and not zero.
    image.fill(at + 1844, 88, 0).u32(at + 1932, std::uint32_t(-32767));
    image.u32(at + 1936, 0xFFFFFFFF).u32(at + 1940, 0xFFFFFFFF);
    image.fill(at + 1944, 128, 0).fill(at + 2072, 10244, 0);
}

void ExpectTestReadyForReplay(LayoutImage& image, std::size_t at) {
    ExpectTestPlayReset(image, at, "Being replayed.");
}

void ExpectNewSeries(LayoutImage& image, std::size_t at) {
    image.u16s(at, 4, kNone).fill(at + 8, 6, 0xFF);
    for (std::size_t test = 0; test < 6; ++test) {
        // ExpectNewTest names bytes up to 12316 only, so the end of each 12712-byte stride is left
        // open. Six strides end at 14 + 76272 = 76286, where the next field starts.
        ExpectNewTest(image, at + 14 + 12712 * test);
    }
    image.fill(at + 76286, 10, 0);
    for (std::size_t stats = 0; stats < 60; ++stats) {
        ExpectNewPlayerStats(image, at + 76296 + 80 * stats);
    }
    image.text(at + 81096, 21, "Player 1").text(at + 81117, 21, "Player 2");
    image.u16(at + 81138, 0).u16(at + 81140, 0);
    ExpectNewRecordsRow(image, at + 81142);
    ExpectNewRecordsRow(image, at + 82222);
    image.u16(at + 83302, 0).u16(at + 83304, 1).u16(at + 83306, 0).u16(at + 83308, 0);
    // The first run ends at 83388 and the 32-bit value starts at 83390, so two bytes between them
    // are unnamed.
    image.fill(at + 83310, 78, 0).u32(at + 83390, 0).fill(at + 83394, 78, 0);
    for (int side = 0; side < 2; ++side) {
        ExpectNewSquadCopy(image, at + 83472 + 112 * std::size_t(side), side);
    }
    for (int slot = 0; slot < 30; ++slot) {
        for (int side = 0; side < 2; ++side) {
            // The sides alternate: slot 3 of side 1 is copy 2 * 3 + 1 = 7, at 83696 + 44 * 7 =
            // 84004. Both sides are numbered by slot, so equal slots expect equal names.
            ExpectNewPlayerCore(image, at + 83696 + 44 * std::size_t(2 * slot + side), slot);
        }
    }
    for (int test = 0; test < 6; ++test) {
        ExpectNewGroundCopy(image, at + 86336 + 48 * std::size_t(test), test);
    }
}

void ExpectNewCurrent(LayoutImage& image, std::size_t at, int oversPerDay) {
    image.u16(at + 2, 0).u16(at + 4, 1).u16(at + 6, 0).u16(at + 8, 800);
    image.u16(at + 10, std::uint16_t(oversPerDay)).u16(at + 18, kNone).u16s(at + 28, 3, 0);
    image.u16s(at + 40, 2, 0).u16s(at + 46, 6, 0).u16(at + 70, kNone).u16(at + 76, 0);
    image.u16(at + 80, 0).u16s(at + 152, 22, kNone).u16s(at + 204, 242, kNone);
    // Nothing of the Test in play kept yet, under the marker of that record.
    image.text(at + 130, 5, "PLAY").fill(at + 134, 18, 0);
    for (std::size_t i = 0; i < 11; ++i) {
        const std::size_t fielder = at + 688 + 22 * i;
        image.u16(fielder, 0).u16(fielder + 12, 0).u8(fielder + 14, 0).u16(fielder + 16, 0);
        image.fill(fielder + 18, 3, 0);
        image.u16s(at + 952 + 4 * i, 2, 0);
    }
    image.fill(at + 1398, 4000, 0).fill(at + 5398, 66, 0);
}

// The zeros repeat what ExpectNewCurrent expects at the same offsets. Only the 400 bytes of 0xFF
// are additional, and they lie in the gap it leaves between 996 and 1398.
void ExpectNewCurrentTables(LayoutImage& image, std::size_t at) {
    image.u16s(at + 30, 2, 0).u16(at + 56, 0).u16(at + 76, 0).u16(at + 80, 0);
    image.fill(at + 996, 400, 0xFF);
}

// The first two bytes are unnamed; from 2 on the runs join without a gap up to 448 + 1400 = 1848.
void ExpectNewLeague(LayoutImage& image, std::size_t at) {
    image.u16s(at + 2, 3, 0).fill(at + 8, 20, 0).u16s(at + 28, 10, kNone);
    image.fill(at + 48, 400, 0xFF).fill(at + 448, 1400, 0);
}
