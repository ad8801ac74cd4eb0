// Constructors of the Test record.
#include "data/test_record.h"

#include <cstring>

#include "data/none.h"
#include "data/text_field.h"

namespace {

// Puts a Test record into one of two starting states and tells from its status text how far it has
// got. A new Test and one about to be replayed both pass through ResetPlayOfTest, which clears
// toss, ground, winner, match points, innings and day counters; only the new one then loses its
// XIs, Man of the Match data and replay log too. The status doubles as the state flag, so changing
// its opening words changes what the two query functions answer.
void ClearMatchPoints(TestStructure& test) {
    std::memset(test.battingPoints, 0, sizeof test.battingPoints);
    std::memset(test.bowlingPoints, 0, sizeof test.bowlingPoints);
    std::memset(test.fieldingPoints, 0, sizeof test.fieldingPoints);
}

void ClearDayCountersAndLastHour(TestStructure& test) {
    std::memset(test.dayStoppages, 0, sizeof test.dayStoppages);
    test.reserved1836 = 0;
    test.lastHourBegun = 0;
    test.lastHourEnd = 0;
}

// What a new Test and a Test about to be replayed start with alike.
void ResetPlayOfTest(TestStructure& test, const char* status) {
    test.tossWinner = kNone16;
    test.ground = kNone16;
    test.winner = kNone16;
    ClearMatchPoints(test);
    SetTextField(test.status, status);
    test.reserved268 = 0;
    for (auto& innings : test.innings) {
        InitInningsStructure(innings);
    }
    ClearDayCountersAndLastHour(test);
}

} // namespace

bool IsUnplayedTest(const TestStructure& test) {
    return std::strncmp(test.status, "Not yet", 7) == 0;
}

bool IsTestInProgress(const TestStructure& test) {
    return std::strncmp(test.status, "In progress", 11) == 0;
}

void ClearReplayLog(ReplayLog& log) {
    // Zeroes length and cursor along with the bytes, so the next append starts at the beginning.
    std::memset(&log, 0, sizeof log);
}

void InitTestStructure(TestStructure& test) {
    ResetPlayOfTest(test, "Not yet played.");
    for (auto& position : test.xi) {
        position[0] = std::int16_t(kNone16);
        position[1] = std::int16_t(kNone16);
    }
    std::memset(test.manOfTheMatchPoints, 0, sizeof test.manOfTheMatchPoints);
    test.bestManOfTheMatchPoints = -32767;
    test.manOfTheMatchPosition = -1;
    test.manOfTheMatchSide = -1;
    SetTextField(test.manOfTheMatchText, "");
    ClearReplayLog(test.replayLog);
}

void ResetTestStructureForReplay(TestStructure& test) {
    ResetPlayOfTest(test, "Being replayed.");
}
