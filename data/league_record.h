// The league: its squads, fixtures, results grid and table.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 2)

inline constexpr int kMaxLeagueSquads = 10;
inline constexpr int kLeagueRounds = 20;
inline constexpr int kLeaguePairings = 5;
inline constexpr std::uint16_t kPlayByMailLeague = 255;

struct LeagueResultCell {
    std::uint16_t tests; // played with the row squad at home
    std::uint16_t homeWins;
    std::uint16_t awayWins;
    std::uint16_t seriesIndex; // home slot x 10 + away slot
};

// A squad's league figures at home or away.
struct LeagueVenueFigures {
    std::uint16_t won;
    std::uint16_t drawn;
    std::uint16_t tied;
    std::uint16_t lost;
    std::int32_t runsScored;
    std::int32_t runsConceded;
    std::int32_t wicketsTaken;
    std::int32_t wicketsLost;
    std::uint16_t battingBonus;
    std::uint16_t bowlingBonus;
};

struct LeagueTableRow {
    std::uint16_t played;
    LeagueVenueFigures home;
    LeagueVenueFigures away;
    std::uint16_t points;
};

struct LeagueFixture {
    std::uint16_t homeSlot;
    std::uint16_t awaySlot;
};

struct LeagueStructure {
    std::uint16_t kind; // 0 none, 1-6 Tests per fixture, 255 play-by-mail
    std::int16_t squadCount;
    std::int16_t round;
    std::int16_t pairing; // -1 before the first fixture of a play-by-mail league
    std::uint16_t controller[kMaxLeagueSquads]; // 1 computer, 2 human
    std::int16_t squad[kMaxLeagueSquads];
    LeagueFixture fixtures[kLeagueRounds][kLeaguePairings];
    LeagueResultCell results[kMaxLeagueSquads][kMaxLeagueSquads];
    LeagueTableRow table[kMaxLeagueSquads];
    char name[78];
    std::uint32_t commentaryWanted;
    std::uint16_t ballByBallWanted;
    std::uint8_t reserved[300];
};

#pragma pack(pop)

static_assert(sizeof(LeagueResultCell) == 8);
static_assert(sizeof(LeagueVenueFigures) == 28);
static_assert(sizeof(LeagueTableRow) == 60);
static_assert(offsetof(LeagueTableRow, home) == 2 && offsetof(LeagueTableRow, away) == 30 &&
              offsetof(LeagueTableRow, points) == 58);
static_assert(sizeof(LeagueStructure) == 2232);
static_assert(offsetof(LeagueStructure, controller) == 8);
static_assert(offsetof(LeagueStructure, squad) == 28);
static_assert(offsetof(LeagueStructure, fixtures) == 48);
static_assert(offsetof(LeagueStructure, results) == 448);
static_assert(offsetof(LeagueStructure, table) == 1248);
static_assert(offsetof(LeagueStructure, name) == 1848);
static_assert(offsetof(LeagueStructure, commentaryWanted) == 1926);
static_assert(offsetof(LeagueStructure, reserved) == 1932);

// The grid cell of the series between a home and an away squad slot.
constexpr int LeagueGridIndex(int home, int away) {
    return home * kMaxLeagueSquads + away;
}

// A league whose fixtures are series of one to six Tests, by the league's kind.
inline bool IsLeagueOfSeriesKind(std::uint16_t kind) {
    return kind >= 1 && kind <= 6;
}

// Resets the league, its grid of series and every squad's league data; the kind is kept.
void InitLeagueStructure(LeagueStructure& league);
