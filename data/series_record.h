// The series record: captains, squads, six Tests, series figures, log settings and its own copies.
#pragma once

#include <cstddef>
#include <cstdint>

#include "data/ground_record.h"
#include "data/records_row.h"
#include "data/stats_records.h"
#include "data/test_record.h"

#pragma pack(push, 2)

// Captain of a side; rules test the stored word by bits.
enum SideControl : std::uint16_t {
    kComputerCaptain = 1,
    kHumanCaptain = 2,
    kReplayedSide = 16,
};

inline constexpr int kMaxSeriesTests = 6;

// A series' copy of one of its squads: the squad's fields without names of slots, results or
// league.
struct SeriesSquadCopy {
    char name[21];
    char shortName[9];
    std::uint16_t playerCount;
    std::uint16_t groundCount;
    std::int16_t players[30];
    std::int16_t grounds[6];
    std::uint16_t reservedCopied;
    std::uint16_t reservedCleared;
    std::int16_t leagueSlot;
};

// A series' copy of the first 44 bytes of a player: names, types and skills.
struct SeriesPlayerCopy {
    char surname[21];
    char initials[9];
    std::uint16_t injuryTests;
    std::uint8_t battingClass;
    std::uint8_t scoringRate;
    std::int8_t bowlingType;
    std::uint8_t bowlingRole;
    std::uint8_t fieldingType;
    std::uint8_t fieldingTypePadding;
    std::int8_t morale;
    std::uint8_t battingPosition;
    std::uint8_t battingSkill;
    std::uint8_t bowlingSkill;
    std::uint8_t paceFigure;
    std::uint8_t fieldingSkill;
};

// A series' copy of a Test ground, without its results and flag.
struct SeriesGroundCopy {
    char name[21];
    GroundHelp help;
    std::uint8_t padding29;
    std::uint16_t startOfPlay;
    std::uint16_t sunset;
    WeatherWeights weather;
    std::uint8_t pitch;
    std::uint8_t bounce;
    std::uint8_t padding47;
};

struct SeriesStructure {
    std::uint16_t sideControl[2];
    std::int16_t squad[2];
    std::uint8_t testGround[kMaxSeriesTests]; // low byte of the ground index, 255 none
    TestStructure tests[kMaxSeriesTests];
    ResultsBlock results;
    PlayerStats stats[30][2]; // per squad slot and side
    char controllerName[2][21];
    std::uint16_t testCount;
    std::uint16_t reserved81140;
    RecordsStructure reservedRows[2];
    std::uint16_t pickComputerTeams;
    std::uint16_t weatherInterrupts;
    std::int16_t fieldingStrength;
    std::uint16_t ballByBallWanted;
    char ballByBallNames[kMaxSeriesTests][13];
    std::uint16_t oneOffTestNumber;
    std::uint32_t commentaryWanted;
    char commentaryNames[kMaxSeriesTests][13];
    SeriesSquadCopy squadCopy[2];
    SeriesPlayerCopy playerCopy[30][2]; // per squad slot and side
    SeriesGroundCopy groundCopy[kMaxSeriesTests];
};

#pragma pack(pop)

static_assert(sizeof(SeriesSquadCopy) == 112);
static_assert(offsetof(SeriesSquadCopy, players) == 34 &&
              offsetof(SeriesSquadCopy, leagueSlot) == 110);
static_assert(sizeof(SeriesPlayerCopy) == 44);
static_assert(offsetof(SeriesPlayerCopy, fieldingType) == 36 &&
              offsetof(SeriesPlayerCopy, morale) == 38);
static_assert(sizeof(SeriesGroundCopy) == 48);
static_assert(offsetof(SeriesGroundCopy, startOfPlay) == 30 &&
              offsetof(SeriesGroundCopy, weather) == 34);
static_assert(sizeof(SeriesStructure) == 86624);
static_assert(offsetof(SeriesStructure, testGround) == 8);
static_assert(offsetof(SeriesStructure, tests) == 14);
static_assert(offsetof(SeriesStructure, results) == 76286);
static_assert(offsetof(SeriesStructure, stats) == 76296);
static_assert(offsetof(SeriesStructure, controllerName) == 81096);
static_assert(offsetof(SeriesStructure, testCount) == 81138);
static_assert(offsetof(SeriesStructure, reservedRows) == 81142);
static_assert(offsetof(SeriesStructure, pickComputerTeams) == 83302);
static_assert(offsetof(SeriesStructure, ballByBallNames) == 83310);
static_assert(offsetof(SeriesStructure, oneOffTestNumber) == 83388);
static_assert(offsetof(SeriesStructure, commentaryWanted) == 83390);
static_assert(offsetof(SeriesStructure, commentaryNames) == 83394);
static_assert(offsetof(SeriesStructure, squadCopy) == 83472);
static_assert(offsetof(SeriesStructure, playerCopy) == 83696);
static_assert(offsetof(SeriesStructure, groundCopy) == 86336);

void InitSeriesSquadCopy(SeriesSquadCopy& copy, std::int32_t number);
void InitSeriesPlayerCopy(SeriesPlayerCopy& copy, std::int32_t number);
void InitSeriesGroundCopy(SeriesGroundCopy& copy, std::int32_t number);
void InitSeriesStructure(SeriesStructure& series);

// A one-off Test: a series of one Test that carries a number of its own ("2nd" to "6th") in an
// imagined series; its Test record is always the first.
bool IsOneOffTest(const SeriesStructure& series);

// Whether a Test of the series is still to be played or is being played.
bool IsSeriesUnderWay(const SeriesStructure& series);

// Whether the series still has a Test to start: it has Tests and its last one has neither a
// result, a toss nor a ground yet.
bool HasTestToStart(const SeriesStructure& series);

// The Test index a Test record is shown under while it is played or replayed: a one-off Test's
// own number, else the record's index.
int ShownTestIndex(const SeriesStructure& series, int record);

// The Test record of the Test index that the state of play holds: record 0 for a one-off Test,
// else the index itself.
int TestRecordIndex(const SeriesStructure& series, int testIndex);
