// The league's fixture table and the fixtures in it.
#include "competition/league_fixtures.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "data/none.h"
#include "data/state.h"

namespace {

// Draws up the season by turning a circle of squad slots: positions facing each other meet, and
// after each round every position but one pivot moves on. Each turn writes two rounds, the second
// with home and away changed over. The played rounds are then sorted by their home squads' names,
// so the league's squad numbers must be in place before the table is built. The lookups at the end
// read the same table for the league's current round and pairing.
bool HasBye(const LeagueFixture& fixture) {
    return IsNone16(fixture.homeSlot) || IsNone16(fixture.awaySlot);
}

const char* HomeSquadName(const LeagueFixture& fixture) {
    // GoesBehind rules out byes first, so the home slot is a real index here.
    const int squad = CurrentLeague.squad[fixture.homeSlot];
    return SquadTable != nullptr && squad >= 0 && squad < TableCounts.squads
               ? SquadTable[squad].name
               : "";
}

// A pairing with a bye goes behind its neighbour; two real ones in the byte order of their home
// squads' names.
bool GoesBehind(const LeagueFixture& first, const LeagueFixture& second) {
    // Two byes swap on every pass. SortRound still ends, because it counts its passes instead of
    // waiting for one without a swap.
    if (HasBye(first)) {
        return true;
    }
    return !HasBye(second) && std::strcmp(HomeSquadName(first), HomeSquadName(second)) > 0;
}

void SortRound(LeagueFixture (&round)[kLeaguePairings], int pairings) {
    for (int pass = 0; pass < pairings; ++pass) {
        for (int p = 0; p + 1 < pairings; ++p) {
            if (GoesBehind(round[p], round[p + 1])) {
                std::swap(round[p], round[p + 1]);
            }
        }
    }
}

// Every position but the pivot takes the value of the next position but the pivot; the last
// takes the first's.
void TurnCircle(std::uint16_t (&circle)[kMaxLeagueSquads], int m, int pivot) {
    int positions[kMaxLeagueSquads];
    int count = 0;
    for (int i = 0; i < m; ++i) {
        if (i != pivot) {
            positions[count++] = i;
        }
    }
    // Kept because the loop overwrites it. With m 4 and pivot 1, a circle of 0 1 2 3 becomes 2 1 3
    // 0.
    const std::uint16_t first = circle[0];
    for (int k = 0; k + 1 < count; ++k) {
        circle[positions[k]] = circle[positions[k + 1]];
    }
    circle[positions[count - 1]] = first;
}

LeagueFixture HomeTo(std::uint16_t home, std::uint16_t away) {
    return {home, away};
}

} // namespace

int LeagueSquadCount() {
    return std::clamp<int>(CurrentLeague.squadCount, 0, kMaxLeagueSquads);
}

int EvenLeagueSquads(int squads) {
    return squads + squads % 2;
}

int PairingsPerRound(int squads) {
    return (squads + 1) / 2;
}

void BuildLeagueFixtures(int squads) {
    squads = std::clamp(squads, 2, kMaxLeagueSquads);
    // Rounds and pairings not written below keep slots that no squad has, so IsRealFixture turns
    // them down.
    std::memset(CurrentLeague.fixtures, 0xFF, sizeof CurrentLeague.fixtures);
    const int m = EvenLeagueSquads(squads);
    const int h = m / 2;
    std::uint16_t circle[kMaxLeagueSquads];
    for (int i = 0; i < kMaxLeagueSquads; ++i) {
        circle[i] = i < squads ? std::uint16_t(i) : kNone16;
    }
    // The circle turns round its pivot at h - 1, whose pairing changes ends every round but one.
    int pivotAtHome = 0;
    // With four squads the first halves are 2-0 3-1, then 3-2 1-0, then 0-3 2-1, home slot first.
    // The returns of round index 0 stand at index 3.
    for (int r = 1; r <= m - 1; ++r) {
        LeagueFixture(&first)[kLeaguePairings] = CurrentLeague.fixtures[r - 1];
        LeagueFixture(&back)[kLeaguePairings] = CurrentLeague.fixtures[m - 1 + r - 1];
        if (r != h - 1) {
            pivotAtHome ^= 1;
        }
        for (int p = 0; p <= h - 2; ++p) {
            const std::uint16_t a = circle[p];
            const std::uint16_t b = circle[m - 2 - p];
            first[p] = p % 2 == 0 ? HomeTo(b, a) : HomeTo(a, b);
            back[p] = p % 2 == 0 ? HomeTo(a, b) : HomeTo(b, a);
        }
        const std::uint16_t a = circle[h - 1];
        const std::uint16_t b = circle[m - 1];
        first[h - 1] = pivotAtHome != 0 ? HomeTo(a, b) : HomeTo(b, a);
        back[h - 1] = pivotAtHome != 0 ? HomeTo(b, a) : HomeTo(a, b);

        TurnCircle(circle, m, h - 1);
    }
    // Five squads fill 10 rounds, just 2 * 5. Four fill only 6 of the 8 sorted, and the other two
    // hold nothing but byes.
    for (int round = 0; round < 2 * squads && round < kLeagueRounds; ++round) {
        SortRound(CurrentLeague.fixtures[round], h);
    }
}

const LeagueFixture* LeagueFixtureAt(int round, int pairing) {
    if (round < 0 || round >= kLeagueRounds || pairing < 0 || pairing >= kLeaguePairings) {
        return nullptr;
    }
    return &CurrentLeague.fixtures[round][pairing];
}

bool IsRealFixture(const LeagueFixture& fixture) {
    const int squads = CurrentLeague.squadCount;
    // The last test also turns down an entry of zeros, which would pair slot 0 with itself.
    return !HasBye(fixture) && fixture.homeSlot < squads && fixture.awaySlot < squads &&
           fixture.homeSlot != fixture.awaySlot;
}

const LeagueFixture* FixtureInProgress() {
    return LeagueFixtureAt(CurrentLeague.round, CurrentLeague.pairing);
}
