// The statistics and results blocks that players, squads, grounds and series embed.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 2)

// Played, won, lost, drawn and tied; for a ground or a series, won and lost are the home side's.
struct ResultsBlock {
    // The squad list tests this for 0 to find squads that have never played a Test.
    std::uint16_t played;
    std::uint16_t won;
    std::uint16_t lost;
    std::uint16_t drawn;
    std::uint16_t tied;
};

// The 2-byte packing puts runs at offset 6, straight after the three counts. With the usual 4-byte
// alignment the record would take 32 bytes, not 30.
struct BattingStats {
    std::uint16_t tests;
    std::uint16_t innings;
    std::uint16_t notOuts;
    std::int32_t runs;
    // Holds kNoBattingAverage in a new record, so test for that before showing it.
    float average;
    // Signed because a new record holds -1.
    std::int16_t highestScore;
    std::uint16_t highestScoreNotOut;
    std::uint16_t hundreds;
    std::uint16_t fifties;
    std::int32_t ballsFaced;
    std::uint16_t fours;
    std::uint16_t sixes;
};

// Initialised with an average of kNoBowlingAverage and best figures of 0 wickets for 0 runs.
struct BowlingStats {
    std::uint16_t tests;
    std::int32_t ballsBowled;
    std::uint16_t maidens;
    std::int32_t runsConceded;
    std::uint16_t wickets;
    float average;
    std::uint16_t bestWickets;
    std::uint16_t bestRuns;
    std::uint16_t fiveWicketInnings;
    std::uint16_t tenWicketTests;
    std::uint16_t noBalls;
    std::uint16_t wides;
};

struct FieldingStats {
    std::uint16_t tests;
    std::uint16_t catches;
    std::uint16_t keeperCatches;
    std::uint16_t stumpings;
};

struct PointsStats {
    std::uint16_t tests;
    std::int32_t points;
    float averagePoints;
    // Signed, with -9999 in a new record.
    std::int16_t bestPoints;
};

// Batting, bowling, fielding and points figures of a career, a series or a league.
struct PlayerStats {
    BattingStats batting;
    BowlingStats bowling;
    FieldingStats fielding;
    PointsStats points;
};

#pragma pack(pop)

// These checks pin the sizes and offsets, so a field added, moved or widened stops the build
// instead of silently shifting the records that embed these blocks.
static_assert(sizeof(ResultsBlock) == 10);
static_assert(sizeof(BattingStats) == 30);
static_assert(offsetof(BattingStats, average) == 10 && offsetof(BattingStats, ballsFaced) == 22);
static_assert(sizeof(BowlingStats) == 30);
static_assert(offsetof(BowlingStats, runsConceded) == 8 && offsetof(BowlingStats, average) == 14);
static_assert(sizeof(FieldingStats) == 8);
static_assert(sizeof(PointsStats) == 12);
static_assert(offsetof(PointsStats, points) == 2 && offsetof(PointsStats, bestPoints) == 10);
// The parts follow one another without gaps: 30 + 30 + 8 + 12 = 80 bytes.
static_assert(sizeof(PlayerStats) == 80);
static_assert(offsetof(PlayerStats, bowling) == 30 && offsetof(PlayerStats, fielding) == 60 &&
              offsetof(PlayerStats, points) == 68);

// The three marks for no average are whole numbers a float holds exactly, so they can be tested
// with ==. The one for points differs from the batting one by 1.
inline constexpr float kNoBattingAverage = -1000000.0f;
inline constexpr float kNoBowlingAverage = 1000000.0f;
inline constexpr float kNoPointsAverage = -999999.0f;

void ClearResultsBlock(ResultsBlock& block);
void InitBattingStats(BattingStats& stats);
void InitBowlingStats(BowlingStats& stats);
void InitFieldingStats(FieldingStats& stats);
void InitPointsStats(PointsStats& stats);
void InitPlayerStats(PlayerStats& stats);
