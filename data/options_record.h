// The options record, edited by the Options dialogs and kept in the option file.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 2)

// Game option bits.
enum GameOption : std::uint16_t {
    kFullBallByBallOutput = 1 << 0,
    kAllowWeatherInterruptions = 1 << 1,
    kAllowInjuries = 1 << 2,
    kPickComputerTeams = 1 << 3,
    kPickTeamsInBattingOrder = 1 << 4,
    kAutoStartNextTest = 1 << 5,
    kAutoStartNextSeries = 1 << 6,
    kWatchComputerSeries = 1 << 7,
    kSelectStartingConditions = 1 << 8,
    kSelectToss = 1 << 9,
    kControlBallByBall = 1 << 10,
    kCommentaryOutput = 1 << 11,
};

// Output option bits.
enum OutputOption : std::uint16_t {
    kPrintLongScorecards = 1 << 0,
    kExtendedSeriesHtml = 1 << 1,
    kExtendedLeagueHtml = 1 << 2,
};

// Message bit 14: the aggression dialogs are not shown automatically.
inline constexpr std::uint16_t kNoAutomaticAggressionBoxes = 1 << 14;

// Match option bits.
enum MatchOption : std::uint32_t {
    kExtrasInBowlerAnalysis = 1 << 0,
    kNoBallRunAddedToRuns = 1 << 1,
};

// The values the Match Options box accepts for each law of the match.
struct MatchOptionRange {
    std::uint16_t lowest;
    std::uint16_t highest;

    constexpr bool holds(std::uint32_t value) const { return value >= lowest && value <= highest; }
    // The value, or the end of the range nearest to it.
    constexpr std::uint16_t nearest(std::uint32_t value) const {
        return value < lowest ? lowest : value > highest ? highest : std::uint16_t(value);
    }
};

inline constexpr MatchOptionRange kTestDaysRange{1, 10};
inline constexpr MatchOptionRange kOversPerDayRange{6, 120};
inline constexpr MatchOptionRange kFollowOnRunsRange{5, 300};
inline constexpr MatchOptionRange kNewBallOversRange{4, 120};
inline constexpr MatchOptionRange kExtraRunsRange{0, 2};
// The match bits the box's check boxes set.
inline constexpr std::uint32_t kMatchOptionBits = kExtrasInBowlerAnalysis | kNoBallRunAddedToRuns;

struct OptionData {
    std::uint16_t messageBits; // bit i shows message i of the Display Options list
    std::uint16_t resolution;  // 0 screen default, 1 640 x 480 ... 5 1280 x 1024
    std::uint8_t teamBattingAggression;
    std::uint8_t teamBowlingAggression;
    std::uint8_t playerBattingAggression;
    std::uint8_t playerBowlingAggression;
    std::uint16_t outputBits;
    std::uint16_t gameBits;
    std::uint8_t testDays;
    std::uint8_t oversPerDay;
    std::uint8_t oversBeforeNewBall;
    std::uint8_t padding15;
    std::uint16_t followOnRuns;
    std::uint8_t noBallRuns;
    std::uint8_t wideRuns;
    std::uint32_t matchBits;
};

#pragma pack(pop)

static_assert(sizeof(OptionData) == 24);
static_assert(offsetof(OptionData, gameBits) == 10);
static_assert(offsetof(OptionData, followOnRuns) == 16);
static_assert(offsetof(OptionData, matchBits) == 20);

// The options the program starts with before the option file is read.
void SetDefaultOptions(OptionData& options);
