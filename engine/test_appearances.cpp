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

// The league series holding a side's statistics: its squad's cell on the grid's diagonal,
// whose side 0 blocks are the squad's; null outside a league.
SeriesStructure* LeagueSeriesOfSide(int side) {
    if (CurrentLeague.kind == 0 || LeagueSeriesGrid == nullptr) {
        return nullptr;
    }
    const int leagueSlot = LeagueSlotOfSide(side);
    return leagueSlot < 0 ? nullptr : &LeagueSeriesGrid[leagueSlot * (kMaxLeagueSquads + 1)];
}

} // namespace

void CountTestAppearances() {
    for (int side = 0; side < 2; ++side) {
        SeriesStructure* league = LeagueSeriesOfSide(side);
        for (int position = 0; position < 11; ++position) {
            const int slot = CurrentTest->xi[position][side];
            if (slot < 0 || slot >= kSquadPlayerSlots) {
                continue;
            }
            CountAppearance(CurrentSeries.stats[slot][side]);
            if (league != nullptr) {
                CountAppearance(league->stats[slot][0]);
            }
            if (PlayerStructure* player = SeriesSidePlayer(side, slot)) {
                CountAppearance(player->career);
            }
        }
    }
}
