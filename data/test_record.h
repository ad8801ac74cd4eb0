// The Test record: toss, XIs, match points, four innings and the Test's replay log.
#pragma once

#include <cstddef>
#include <cstdint>

#include "data/innings_record.h"

#pragma pack(push, 2)

inline constexpr int kReplayLogCapacity = 10240;

// The byte stream of everything that decided a Test, read back in order by its replay.
struct ReplayLog {
    std::uint16_t length; // bytes recorded: the highest cursor an append reached
    std::uint16_t cursor; // where the next append or read happens
    std::uint8_t data[kReplayLogCapacity];
};

// The match options that decide what a Test's log holds, kept with the Test for its replay.
struct TestMatchOptions {
    char marker[4]; // "MOPT" once stored; a Test from an older file has none
    std::uint16_t followOnRuns;
    std::uint8_t testDays;
    std::uint8_t oversPerDay;
    std::uint8_t noBallRuns;
    std::uint8_t wideRuns;
    std::uint32_t matchBits;
};

// The ratings of the XIs as they stood when the Test was played, which its match points in a
// replay are worked out from.
struct TestPlayedRatings {
    char marker[4]; // "RATE" once stored; a Test from an older file has none
    std::int16_t batting[11][2];
    std::int16_t bowling[11][2];
};

inline constexpr int kKeptNightOutfields = 9;

// The outfield of each day after the first as the night left it, kept with the Test for its
// replay, since the log never holds the overnight change.
struct TestNightOutfields {
    char marker[4];                              // "OUTF" once stored; older Tests have none
    std::uint16_t outfield[kKeptNightOutfields]; // days 2 to 10
};

struct TestStructure {
    std::uint16_t tossWinner;
    std::uint16_t ground;
    std::uint16_t winner;    // 65535 while undecided, and for a draw or a tie
    std::int16_t xi[11][2];  // squad slot of each XI position, per side
    std::uint16_t keeper[2]; // squad slot of each side's wicket keeper
    std::int16_t battingPoints[11][2];
    std::int16_t bowlingPoints[11][2];
    std::int16_t fieldingPoints[11][2];
    char status[82];
    std::uint16_t reserved268;
    InningsStructure innings[4];
    std::uint16_t enteredBattingAggression[11][2];
    std::uint16_t enteredBowlingAggression[11][2];
    std::uint16_t teamBattingAggression[2];
    std::uint16_t teamBowlingAggression[2];
    std::uint16_t firstOpeningBowler[2];
    std::uint16_t secondOpeningBowler[2];
    std::uint8_t dayStoppages[5]; // weather stoppage steps of days 1-5
    std::uint8_t padding1835;
    std::uint16_t reserved1836;
    std::uint16_t lastHourBegun;
    std::uint16_t lastHourEnd; // hhmm
    std::uint16_t playStopped;
    std::int32_t manOfTheMatchPoints[11][2];
    std::int32_t bestManOfTheMatchPoints;
    std::int32_t manOfTheMatchPosition;
    std::int32_t manOfTheMatchSide;
    char manOfTheMatchText[128];
    ReplayLog replayLog;
    TestMatchOptions matchOptions;
    TestPlayedRatings playedRatings;
    TestNightOutfields nightOutfields;
    std::uint8_t reservedTail[396 - sizeof(TestMatchOptions) - sizeof(TestPlayedRatings) -
                              sizeof(TestNightOutfields)];
};

#pragma pack(pop)

static_assert(sizeof(ReplayLog) == 10244);
static_assert(sizeof(TestStructure) == 12712);
static_assert(offsetof(TestStructure, xi) == 6);
static_assert(offsetof(TestStructure, keeper) == 50);
static_assert(offsetof(TestStructure, status) == 186);
static_assert(offsetof(TestStructure, innings) == 270);
static_assert(offsetof(TestStructure, enteredBattingAggression) == 1726);
static_assert(offsetof(TestStructure, firstOpeningBowler) == 1822);
static_assert(offsetof(TestStructure, dayStoppages) == 1830);
static_assert(offsetof(TestStructure, lastHourBegun) == 1838);
static_assert(offsetof(TestStructure, playStopped) == 1842);
static_assert(offsetof(TestStructure, manOfTheMatchPoints) == 1844);
static_assert(offsetof(TestStructure, bestManOfTheMatchPoints) == 1932);
static_assert(offsetof(TestStructure, manOfTheMatchSide) == 1940);
static_assert(offsetof(TestStructure, manOfTheMatchText) == 1944);
static_assert(offsetof(TestStructure, replayLog) == 2072);
static_assert(sizeof(TestMatchOptions) == 14);
static_assert(offsetof(TestStructure, matchOptions) == 12316);
static_assert(sizeof(TestPlayedRatings) == 92);
static_assert(offsetof(TestStructure, playedRatings) == 12330);
static_assert(sizeof(TestNightOutfields) == 22);
static_assert(offsetof(TestStructure, nightOutfields) == 12422);

// Whether a Test has never been started ("Not yet played.").
bool IsUnplayedTest(const TestStructure& test);

// Whether a Test is being played or replayed (its status begins "In progress").
bool IsTestInProgress(const TestStructure& test);

void ClearReplayLog(ReplayLog& log);
void InitTestStructure(TestStructure& test);

// Prepares a played Test for its replay, keeping its XIs, choices, Man of the Match and log.
void ResetTestStructureForReplay(TestStructure& test);
