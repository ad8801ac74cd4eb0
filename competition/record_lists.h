// The sixteen fixed record lists of the records table: where each entry lies in a row and when
// an entry is empty. The updates insert into them; the boxes and reports read them.
#pragma once

#include "competition/record_insertion.h"
#include "data/none.h"
#include "data/records_row.h"

// Each list is a pair of small functions: one gives the list's entry inside a table row, the other
// says whether that entry is still unfilled. One row therefore holds an entry of every list side
// by side, and a list is read by walking its entry down the rows. The sign of emptiness differs by
// list: mostly the none word in the figure that ranks the entry, but a zero Test count in the
// series lists. The updates pass these pairs to InsertRecord along with the table and its depth.
inline const RecordList<TeamInningsRecord> kHighestInnings{
    [](RecordsStructure& row) -> TeamInningsRecord& { return row.highestInnings; },
    [](const TeamInningsRecord& e) { return IsNone16(e.runs); }};
// A side all out for 0 would be a real entry and the lowest possible, so only the none word marks
// an empty one.
inline const RecordList<LowestInningsRecord> kLowestInnings{
    [](RecordsStructure& row) -> LowestInningsRecord& { return row.lowestInnings; },
    [](const LowestInningsRecord& e) { return IsNone16(e.runs); }};
inline const RecordList<IndividualScoreRecord> kHighestScores{
    [](RecordsStructure& row) -> IndividualScoreRecord& { return row.highestScore; },
    [](const IndividualScoreRecord& e) { return IsNone16(e.runs); }};
// Wickets of 0 count as filled, since a bowler without a wicket may stand here.
inline const RecordList<BowlingFiguresRecord> kBestBowlingInnings{
    [](RecordsStructure& row) -> BowlingFiguresRecord& { return row.bestBowlingInnings; },
    [](const BowlingFiguresRecord& e) { return IsNone16(e.wickets); }};
inline const RecordList<BowlingFiguresRecord> kBestBowlingTest{
    [](RecordsStructure& row) -> BowlingFiguresRecord& { return row.bestBowlingTest; },
    [](const BowlingFiguresRecord& e) { return IsNone16(e.wickets); }};
inline const RecordList<DismissalRecord> kMostDismissalsInnings{
    [](RecordsStructure& row) -> DismissalRecord& { return row.mostDismissalsInnings; },
    [](const DismissalRecord& e) {
        // Two zeros are empty here as well as two none words. An entry of 0 catches and 1 in
        // second is filled.
        return (IsNone16(e.catches) && IsNone16(e.second)) || (e.catches == 0 && e.second == 0);
    }};
// Unlike the innings list above, an entry of two zeros counts as filled; both words must be none
// for it to be empty.
inline const RecordList<DismissalRecord> kMostDismissalsTest{
    [](RecordsStructure& row) -> DismissalRecord& { return row.mostDismissalsTest; },
    [](const DismissalRecord& e) { return IsNone16(e.catches) && IsNone16(e.second); }};
inline const RecordList<DismissalRecord> kMostCatchesInnings{
    [](RecordsStructure& row) -> DismissalRecord& { return row.mostCatchesInnings; },
    [](const DismissalRecord& e) { return IsNone16(e.catches); }};
inline const RecordList<DismissalRecord> kMostCatchesTest{
    [](RecordsStructure& row) -> DismissalRecord& { return row.mostCatchesTest; },
    [](const DismissalRecord& e) { return IsNone16(e.catches); }};
// -1 points can enter this list, so an empty entry is told by its player word.
inline const RecordList<TestPointsRecord> kMostPointsTest{
    [](RecordsStructure& row) -> TestPointsRecord& { return row.mostPointsTest; },
    [](const TestPointsRecord& e) { return IsNone16(e.player); }};
inline const RecordList<SeriesBattingRecord> kMostRunsSeries{
    [](RecordsStructure& row) -> SeriesBattingRecord& { return row.mostRunsSeries; },
    [](const SeriesBattingRecord& e) { return e.stats.tests == 0; }};
inline const RecordList<SeriesBowlingRecord> kMostWicketsSeries{
    [](RecordsStructure& row) -> SeriesBowlingRecord& { return row.mostWicketsSeries; },
    [](const SeriesBowlingRecord& e) { return e.stats.tests == 0; }};
inline const RecordList<SeriesFieldingRecord> kMostCatchesSeries{
    [](RecordsStructure& row) -> SeriesFieldingRecord& { return row.mostCatchesSeries; },
    [](const SeriesFieldingRecord& e) { return e.stats.tests == 0; }};
inline const RecordList<SeriesFieldingRecord> kMostDismissalsSeries{
    [](RecordsStructure& row) -> SeriesFieldingRecord& { return row.mostDismissalsSeries; },
    [](const SeriesFieldingRecord& e) { return e.stats.tests == 0; }};
inline const RecordList<SeriesPointsRecord> kMostPointsSeries{
    [](RecordsStructure& row) -> SeriesPointsRecord& { return row.mostPointsSeries; },
    [](const SeriesPointsRecord& e) { return e.stats.tests == 0; }};

// The wicket is a template argument so that each instance is a plain function taking only the row,
// as the table below needs. Index 0 is the first-wicket stand.
template <int Wicket> PartnershipRecord& PartnershipOf(RecordsStructure& row) {
    return row.partnerships[Wicket];
}

// A stand of 0 runs is a filled entry. PartnershipList in the updates uses the same test, so both
// ways to a stand agree.
inline bool IsEmptyPartnership(const PartnershipRecord& e) {
    return IsNone16(e.runs);
}

// The stands for wickets 1 to 10.
inline const RecordList<PartnershipRecord> kPartnerships[10] = {
    {PartnershipOf<0>, IsEmptyPartnership}, {PartnershipOf<1>, IsEmptyPartnership},
    {PartnershipOf<2>, IsEmptyPartnership}, {PartnershipOf<3>, IsEmptyPartnership},
    {PartnershipOf<4>, IsEmptyPartnership}, {PartnershipOf<5>, IsEmptyPartnership},
    {PartnershipOf<6>, IsEmptyPartnership}, {PartnershipOf<7>, IsEmptyPartnership},
    {PartnershipOf<8>, IsEmptyPartnership}, {PartnershipOf<9>, IsEmptyPartnership},
};
