// Constructors of the series record and of its squad, player and ground copies.
#include "data/series_record.h"

#include <algorithm>
#include <cstring>

#include "data/none.h"
#include "data/text_field.h"

// Gives a series record and the copies inside it their starting values, and answers questions
// about its Tests. InitSeriesStructure resets the whole record by calling the smaller initialisers
// for each squad, player and ground copy. The query functions only read the record, chiefly
// testCount, oneOffTestNumber and the Test records. ShownTestIndex and TestRecordIndex translate
// between a Test's number and its place in the array, which differ only for a one-off Test.
void InitSeriesSquadCopy(SeriesSquadCopy& copy, std::int32_t number) {
    SetNumberedName(copy.name, "Squad No. ", number);
    SetTextField(copy.shortName, "ABC");
    copy.playerCount = 0;
    copy.groundCount = 0;
    for (auto& player : copy.players) {
        player = std::int16_t(kNone16);
    }
    for (auto& ground : copy.grounds) {
        ground = std::int16_t(kNone16);
    }
    copy.reservedCleared = 0;
    copy.leagueSlot = std::int16_t(kNone16);
}

void InitSeriesPlayerCopy(SeriesPlayerCopy& copy, std::int32_t number) {
    SetNumberedName(copy.surname, "Player No. ", number);
    SetTextField(copy.initials, "");
    copy.injuryTests = 0;
    copy.battingClass = 0;
    copy.bowlingType = 0;
    copy.fieldingType = 0;
    copy.morale = 3;
    copy.battingPosition = 0;
    copy.battingSkill = 0;
    copy.bowlingSkill = 0;
    copy.paceFigure = 0;
    copy.fieldingSkill = 0;
}

void InitSeriesGroundCopy(SeriesGroundCopy& copy, std::int32_t number) {
    SetNumberedName(copy.name, "Ground No. ", number);
    SetDefaultGroundHelp(copy.help);
    copy.startOfPlay = 1100;
    copy.sunset = 2000;
    SetDefaultWeatherWeights(copy.weather);
    copy.pitch = 0;
    copy.bounce = 0;
}

void InitSeriesStructure(SeriesStructure& series) {
    series.sideControl[0] = kNone16;
    series.sideControl[1] = kNone16;
    series.squad[0] = std::int16_t(kNone16);
    series.squad[1] = std::int16_t(kNone16);
    // Filling by bytes works because each ground index here is a single byte.
    std::memset(series.testGround, kNone8, sizeof series.testGround);
    for (auto& test : series.tests) {
        InitTestStructure(test);
    }
    ClearResultsBlock(series.results);
    for (auto& slot : series.stats) {
        InitPlayerStats(slot[0]);
        InitPlayerStats(slot[1]);
    }
    SetTextField(series.controllerName[0], "Player 1");
    SetTextField(series.controllerName[1], "Player 2");
    series.testCount = 0;
    series.reserved81140 = 0;
    InitRecordsStructure(series.reservedRows[0]);
    InitRecordsStructure(series.reservedRows[1]);
    series.pickComputerTeams = 0;
    series.weatherInterrupts = 1;
    series.fieldingStrength = 0;
    series.ballByBallWanted = 0;
    std::memset(series.ballByBallNames, 0, sizeof series.ballByBallNames);
    series.commentaryWanted = 0;
    std::memset(series.commentaryNames, 0, sizeof series.commentaryNames);
    for (int side = 0; side < 2; ++side) {
        InitSeriesSquadCopy(series.squadCopy[side], side);
    }
    // The bound has to match the first dimension of playerCopy. Both sides of a slot get the same
    // number.
    for (int slot = 0; slot < 30; ++slot) {
        InitSeriesPlayerCopy(series.playerCopy[slot][0], slot);
        InitSeriesPlayerCopy(series.playerCopy[slot][1], slot);
    }
    for (int test = 0; test < kMaxSeriesTests; ++test) {
        InitSeriesGroundCopy(series.groundCopy[test], test);
    }
}

// The number counts from zero: 1 stands for the 2nd Test and 5 for the 6th. A single Test with
// number 0 is an ordinary series of one.
bool IsOneOffTest(const SeriesStructure& series) {
    return series.testCount == 1 && series.oneOffTestNumber > 0 &&
           series.oneOffTestNumber < kMaxSeriesTests;
}

// The count is capped at the array size, so a stored count of 9 still looks at six records. With
// no Tests the range is empty and the answer is false.
bool IsSeriesUnderWay(const SeriesStructure& series) {
    const TestStructure* first = series.tests;
    const TestStructure* last = first + std::min<int>(series.testCount, kMaxSeriesTests);
    return std::any_of(first, last, [](const TestStructure& test) {
        return IsUnplayedTest(test) || IsTestInProgress(test);
    });
}

bool HasTestToStart(const SeriesStructure& series) {
    const int tests = std::min<int>(series.testCount, kMaxSeriesTests);
    // Without this return, the index of the last Test would be -1.
    if (tests == 0) {
        return false;
    }
    const TestStructure& last = series.tests[tests - 1];
    // One of the three being set is enough to say that the last Test has begun.
    return IsNone16(last.winner) && IsNone16(last.tossWinner) && IsNone16(last.ground);
}

// For a one-off Test numbered 3, record 0 is shown as 3, and TestRecordIndex turns 3 back into 0.
int ShownTestIndex(const SeriesStructure& series, int record) {
    return IsOneOffTest(series) ? series.oneOffTestNumber : record;
}

// Use this before indexing series.tests with a Test index; a one-off Test's own number would pick
// the wrong record.
int TestRecordIndex(const SeriesStructure& series, int testIndex) {
    return IsOneOffTest(series) ? 0 : testIndex;
}
