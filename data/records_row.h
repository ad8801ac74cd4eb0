// One row of the records table: the entry at that depth of every fixed record list.
#pragma once

#include <cstddef>
#include <cstdint>

#include "data/stats_records.h"

#pragma pack(push, 2)

// Who set a record, where and against whom; only the first three fields are written by play.
struct RecordHolder {
    std::uint16_t squad;
    std::uint16_t opposingSquad;
    std::uint16_t ground; // 65535 in the series lists
    // From here on, 28 of the holder's 34 bytes are reserved. They cannot be dropped, because the
    // holder's size enters into every offset checked below.
    char reservedText[22];
    std::uint16_t reservedZero;
    std::uint16_t reservedNone;
    std::uint8_t reservedByteA;
    std::uint8_t reservedByteB;
};

// Two words and the holder make 38 bytes, which is where lowestInnings starts in the row.
struct TeamInningsRecord {
    std::uint16_t runs;
    std::uint16_t wickets;
    RecordHolder holder;
};

// Has no wickets word, so it is 36 bytes long, two fewer than the highest innings entry.
struct LowestInningsRecord {
    std::uint16_t runs;
    RecordHolder holder;
};

struct IndividualScoreRecord {
    std::uint16_t player;
    std::uint16_t runs;
    std::uint16_t howOut;
    RecordHolder holder;
};

struct SeriesBattingRecord {
    std::uint16_t player;
    // The block takes 30 bytes: mostRunsSeries spans 66, from 114 to 180, less 2 for the player
    // and 34 for the holder. A change to its size moves every later list.
    BattingStats stats;
    RecordHolder holder;
};

struct PartnershipRecord {
    std::uint16_t firstBatsman;
    std::uint16_t secondBatsman;
    std::uint16_t runs;
    std::uint16_t unbroken;
    RecordHolder holder;
};

// Used for both an innings and a whole Test; only the list an entry sits in tells which.
struct BowlingFiguresRecord {
    std::uint16_t player;
    std::uint16_t wickets;
    std::uint16_t runs;
    RecordHolder holder;
};

struct SeriesBowlingRecord {
    std::uint16_t player;
    BowlingStats stats;
    RecordHolder holder;
};

// Dismissals by a keeper (catches, stumpings) or catches by a fielder (catches, second count).
struct DismissalRecord {
    std::uint16_t player;
    std::uint16_t catches;
    std::uint16_t second;
    RecordHolder holder;
};

struct SeriesFieldingRecord {
    std::uint16_t player;
    // This block takes 8 bytes, as each series fielding list spans 44, for example from 826 to
    // 870.
    FieldingStats stats;
    RecordHolder holder;
};

struct TestPointsRecord {
    std::uint16_t player;
    // Signed, unlike the run and wicket words, so a total below zero can be held.
    std::int16_t points;
    RecordHolder holder;
};

struct SeriesPointsRecord {
    std::uint16_t player;
    PointsStats stats;
    RecordHolder holder;
};

// Each member is one list's entry at this row's depth. To walk a single list, keep the member and
// step the row: RecordsTable[0].highestScore, then RecordsTable[1].highestScore. Inserting or
// reordering members shifts those that follow and fails the asserts below.
struct RecordsStructure {
    TeamInningsRecord highestInnings;
    LowestInningsRecord lowestInnings;
    IndividualScoreRecord highestScore;
    SeriesBattingRecord mostRunsSeries;
    // The index is one less than the wicket: the first wicket's stand is at 0, the tenth's at 9.
    PartnershipRecord partnerships[10]; // for wickets 1 to 10
    BowlingFiguresRecord bestBowlingInnings;
    BowlingFiguresRecord bestBowlingTest;
    SeriesBowlingRecord mostWicketsSeries;
    DismissalRecord mostDismissalsInnings;
    DismissalRecord mostDismissalsTest;
    SeriesFieldingRecord mostDismissalsSeries;
    DismissalRecord mostCatchesInnings;
    DismissalRecord mostCatchesTest;
    SeriesFieldingRecord mostCatchesSeries;
    TestPointsRecord mostPointsTest;
    SeriesPointsRecord mostPointsSeries;
};

#pragma pack(pop)

// Three words, 22 characters, two words and two bytes: 6 + 22 + 4 + 2 = 34.
static_assert(sizeof(RecordHolder) == 34);
static_assert(sizeof(PartnershipRecord) == 42);
// The last list starts at 1032 and takes 48 bytes: 2 for the player, 12 for the statistics and 34
// for the holder.
static_assert(sizeof(RecordsStructure) == 1080);
static_assert(offsetof(RecordsStructure, lowestInnings) == 38);
static_assert(offsetof(RecordsStructure, highestScore) == 74);
static_assert(offsetof(RecordsStructure, mostRunsSeries) == 114);
static_assert(offsetof(RecordsStructure, partnerships) == 180);
// Ten partnerships of 42 bytes follow offset 180, and 180 + 420 = 600.
static_assert(offsetof(RecordsStructure, bestBowlingInnings) == 600);
static_assert(offsetof(RecordsStructure, bestBowlingTest) == 640);
static_assert(offsetof(RecordsStructure, mostWicketsSeries) == 680);
static_assert(offsetof(RecordsStructure, mostDismissalsInnings) == 746);
static_assert(offsetof(RecordsStructure, mostDismissalsTest) == 786);
static_assert(offsetof(RecordsStructure, mostDismissalsSeries) == 826);
static_assert(offsetof(RecordsStructure, mostCatchesInnings) == 870);
static_assert(offsetof(RecordsStructure, mostCatchesTest) == 910);
static_assert(offsetof(RecordsStructure, mostCatchesSeries) == 950);
static_assert(offsetof(RecordsStructure, mostPointsTest) == 994);
static_assert(offsetof(RecordsStructure, mostPointsSeries) == 1032);

// Overwrites every field without reading the old ones, so it suits a new holder as well as one
// being cleared.
void InitRecordHolder(RecordHolder& holder);
void InitRecordOneWord(LowestInningsRecord& entry);
void InitRecordTwoWords(TeamInningsRecord& entry);
void InitRecordThreeWords(IndividualScoreRecord& entry);
void InitPartnershipRecord(PartnershipRecord& entry);
void InitBowlingInningsRecord(BowlingFiguresRecord& entry);
void InitDismissalRecord(DismissalRecord& entry);
void InitPointsTestRecord(TestPointsRecord& entry);
void InitBattingRecord(SeriesBattingRecord& entry);
void InitBowlingRecord(SeriesBowlingRecord& entry);
void InitFieldingRecord(SeriesFieldingRecord& entry);
void InitPointsRecord(SeriesPointsRecord& entry);

// Empties all sixteen lists at this row's depth.
void InitRecordsStructure(RecordsStructure& row);
