// Constructors of the records table row and its entries: every value word none, the holder blank.
#include "data/records_row.h"

#include <cstring>

#include "data/none.h"

// Puts a row of the records table into its empty state. Each kind of entry has a function that
// sets its own words to none, leaves any statistics block to that block's initialiser and then
// passes its holder to this one, which they all share. InitRecordsStructure applies them to every
// list of the row, so a list added to the row needs a call there too, or it keeps its old
// contents.
void InitRecordHolder(RecordHolder& holder) {
    holder.squad = kNone16;
    holder.opposingSquad = kNone16;
    holder.ground = kNone16;
    // All 22 bytes are cleared, not just the first, so no earlier text stays behind in the row.
    std::memset(holder.reservedText, 0, sizeof holder.reservedText);
    holder.reservedZero = 0;
    holder.reservedNone = kNone16;
    holder.reservedByteA = kNone8;
    holder.reservedByteB = kNone8;
}

void InitRecordOneWord(LowestInningsRecord& entry) {
    // None rather than 0 keeps an empty entry distinct from a real innings of 0.
    entry.runs = kNone16;
    InitRecordHolder(entry.holder);
}

void InitRecordTwoWords(TeamInningsRecord& entry) {
    entry.runs = kNone16;
    entry.wickets = kNone16;
    InitRecordHolder(entry.holder);
}

void InitRecordThreeWords(IndividualScoreRecord& entry) {
    entry.player = kNone16;
    entry.runs = kNone16;
    entry.howOut = kNone16;
    InitRecordHolder(entry.holder);
}

void InitPartnershipRecord(PartnershipRecord& entry) {
    entry.firstBatsman = kNone16;
    entry.secondBatsman = kNone16;
    entry.runs = kNone16;
    // This word starts as none like the others, so an empty entry says neither that the stand was
    // broken nor that it was not.
    entry.unbroken = kNone16;
    InitRecordHolder(entry.holder);
}

void InitBowlingInningsRecord(BowlingFiguresRecord& entry) {
    entry.player = kNone16;
    entry.wickets = kNone16;
    entry.runs = kNone16;
    InitRecordHolder(entry.holder);
}

void InitDismissalRecord(DismissalRecord& entry) {
    entry.player = kNone16;
    entry.catches = kNone16;
    entry.second = kNone16;
    InitRecordHolder(entry.holder);
}

void InitPointsTestRecord(TestPointsRecord& entry) {
    entry.player = kNone16;
    // The field is signed, so none is stored as -1. A total of -1 looks the same, and only another
    // field, such as the player, tells the two apart.
    entry.points = std::int16_t(kNone16);
    InitRecordHolder(entry.holder);
}

void InitBattingRecord(SeriesBattingRecord& entry) {
    entry.player = kNone16;
    // Only the player and the holder are set directly; what counts as empty inside the block is
    // decided by its own initialiser.
    InitBattingStats(entry.stats);
    InitRecordHolder(entry.holder);
}

void InitBowlingRecord(SeriesBowlingRecord& entry) {
    entry.player = kNone16;
    InitBowlingStats(entry.stats);
    InitRecordHolder(entry.holder);
}

void InitFieldingRecord(SeriesFieldingRecord& entry) {
    entry.player = kNone16;
    InitFieldingStats(entry.stats);
    InitRecordHolder(entry.holder);
}

void InitPointsRecord(SeriesPointsRecord& entry) {
    entry.player = kNone16;
    InitPointsStats(entry.stats);
    InitRecordHolder(entry.holder);
}

void InitRecordsStructure(RecordsStructure& row) {
    InitRecordTwoWords(row.highestInnings);
    InitRecordOneWord(row.lowestInnings);
    InitRecordThreeWords(row.highestScore);
    InitBattingRecord(row.mostRunsSeries);
    // Taken by reference, so the row's own ten entries are emptied and not copies of them.
    for (auto& partnership : row.partnerships) {
        InitPartnershipRecord(partnership);
    }
    // Innings and Test figures share one record type, so the same initialiser serves both lists.
    InitBowlingInningsRecord(row.bestBowlingInnings);
    InitBowlingInningsRecord(row.bestBowlingTest);
    InitBowlingRecord(row.mostWicketsSeries);
    InitDismissalRecord(row.mostDismissalsInnings);
    InitDismissalRecord(row.mostDismissalsTest);
    InitFieldingRecord(row.mostDismissalsSeries);
    InitDismissalRecord(row.mostCatchesInnings);
    InitDismissalRecord(row.mostCatchesTest);
    InitFieldingRecord(row.mostCatchesSeries);
    InitPointsTestRecord(row.mostPointsTest);
    InitPointsRecord(row.mostPointsSeries);
}
