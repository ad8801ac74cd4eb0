// A Test counted as played by each man of both XIs, in his series, league and career figures.
#include "engine/test_appearances.h"

#include <cstdint>

#include "data/state.h"
#include "engine/side_records.h"
#include "engine/test_access.h"

namespace {

void CountOne(std::uint16_t& count) {
    if (count < 65535) {
        ++count;
    }
}

void CountAppearance(PlayerStats& stats) {
    CountOne(stats.batting.tests);
    CountOne(stats.bowling.tests);
    CountOne(stats.fielding.tests);
    CountOne(stats.points.tests);
}

// The league statistics of a side's squad: side 0's block of its own cell on the grid's diagonal.
PlayerStats* LeagueStats(int side, int slot) {
    const int leagueSlot = LeagueSlotOfSide(side);
    if (CurrentLeague.kind == 0 || LeagueSeriesGrid == nullptr || leagueSlot < 0) {
        return nullptr;
    }
    return &LeagueSeriesGrid[leagueSlot * (kMaxLeagueSquads + 1)].stats[slot][0];
}

} // namespace

void CountTestAppearances() {
    for (int side = 0; side < 2; ++side) {
        for (int position = 0; position < 11; ++position) {
            const int slot = CurrentTest->xi[position][side];
            if (slot < 0 || slot >= kSquadPlayerSlots) {
                continue;
            }
            CountAppearance(CurrentSeries.stats[slot][side]);
            if (PlayerStats* league = LeagueStats(side, slot)) {
                CountAppearance(*league);
            }
            if (PlayerStructure* player = SeriesSidePlayer(side, slot)) {
                CountAppearance(player->career);
            }
        }
    }
}
