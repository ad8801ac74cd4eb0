// The order of the league table and the names under which the league's squads are shown.
#include "competition/league_table.h"

#include <algorithm>
#include <utility>

#include "competition/league_fixtures.h"
#include "competition/sort_index.h"
#include "competition/state.h"
#include "data/state.h"
#include "data/text_field.h"
#include "platform/desktop.h"

namespace {

// Puts the league's slots in table order and finds the name each slot is shown under. The order
// goes into the shared SortIndex as slot numbers, while the rows of CurrentLeague.table stay where
// they are. For that order a squad whose opponents took no wickets has its runs as its rate, so
// 150 for 0 counts as 150. Names come from the squad table, or from the copy in the slot's home
// series when both the caller and Current.useSeriesCopies allow it.
float RateOf(std::int32_t runs, std::int32_t wickets) {
    return wickets != 0 ? float(runs) / float(wickets) : float(runs);
}

// The runs per wicket a squad scored less those its opponents scored against it.
float NetRunRate(const LeagueTableRow& row) {
    // Home and away are added before dividing, so this is one rate over all matches and not the
    // mean of two: 300 for 10 and 100 for 5 give 400 / 15, about 26.7, not 25.
    const float scored = RateOf(row.home.runsScored + row.away.runsScored,
                                row.home.wicketsLost + row.away.wicketsLost);
    const float conceded = RateOf(row.home.runsConceded + row.away.runsConceded,
                                  row.home.wicketsTaken + row.away.wicketsTaken);
    return scored - conceded;
}

// The series kept in the grid in which the slot was the home side.
const SeriesStructure* HomeSeriesOf(int slot) {
    if (LeagueSeriesGrid == nullptr) {
        return nullptr;
    }
    // A slot has no series against itself, so slot 0 takes its home series against slot 1 and the
    // others theirs against slot 0.
    return &LeagueSeriesGrid[slot == 0 ? LeagueGridIndex(0, 1) : LeagueGridIndex(slot, 0)];
}

// Null when the squad table is not there or the slot's squad number lies outside it. The slot
// itself is not checked here; NameOf does that first.
const SquadStructure* DatabaseSquadOf(int slot) {
    const int squad = CurrentLeague.squad[slot];
    return SquadTable != nullptr && squad >= 0 && squad < TableCounts.squads ? &SquadTable[squad]
                                                                             : nullptr;
}

// The squad copy of the slot's home series while the league is shown from the copies.
const SeriesSquadCopy* CopyOf(int slot) {
    if (slot < 0 || slot >= kMaxLeagueSquads || Current.useSeriesCopies != 1) {
        return nullptr;
    }
    const SeriesStructure* series = HomeSeriesOf(slot);
    return series != nullptr ? &series->squadCopy[0] : nullptr;
}

// Falls back to the squad table when no copy is to be had, and gives an empty name for a bad slot
// or squad.
std::string NameOf(int slot, bool shortName, bool fromCopy) {
    if (fromCopy) {
        if (const SeriesSquadCopy* copy = CopyOf(slot)) {
            return std::string(shortName ? TextOfField(copy->shortName) : TextOfField(copy->name));
        }
    }
    if (slot < 0 || slot >= kMaxLeagueSquads) {
        return "";
    }
    const SquadStructure* squad = DatabaseSquadOf(slot);
    if (squad == nullptr) {
        return "";
    }
    return std::string(shortName ? TextOfField(squad->shortName) : TextOfField(squad->name));
}

} // namespace

void ComputeLeagueTable() {
    const int squads = LeagueSquadCount();
    SizeSortIndex(std::size_t(squads));
    // Indexed by slot, not by place in the table, so the swaps below leave it alone.
    float net[kMaxLeagueSquads];
    for (int slot = 0; slot < squads; ++slot) {
        SortIndex[slot] = std::uint16_t(slot);
        net[slot] = NetRunRate(CurrentLeague.table[slot]);
    }
    // Read as signed 16-bit numbers, so a total below zero sorts under 0 and not above every
    // other.
    auto points = [](int slot) { return std::int16_t(CurrentLeague.table[slot].points); };
    auto played = [](int slot) { return std::int16_t(CurrentLeague.table[slot].played); };
    // The three tests run in this order on each neighbouring pair, and the last can undo the one
    // before it. The pair is read again after each test because a swap may have changed it.
    for (int pass = 0; pass < squads; ++pass) {
        for (int d = 0; d + 1 < squads; ++d) {
            int a = SortIndex[d];
            int b = SortIndex[d + 1];
            if (points(b) > points(a)) {
                std::swap(SortIndex[d], SortIndex[d + 1]);
            }
            a = SortIndex[d];
            b = SortIndex[d + 1];
            if (points(b) == points(a) && net[b] > net[a]) {
                std::swap(SortIndex[d], SortIndex[d + 1]);
            }
            a = SortIndex[d];
            b = SortIndex[d + 1];
            // On equal points, a squad with net rate 3 after 4 matches goes above one with net
            // rate 5 after 6, though the rate test has just put it below.
            if (points(b) == points(a) && played(b) < played(a) && played(b) != 0) {
                std::swap(SortIndex[d], SortIndex[d + 1]);
            }
        }
    }
}

void RankLeagueTable() {
    platform::SetCursorShape(platform::CursorShape::Sorting);
    ComputeLeagueTable();
    platform::SetCursorShape(platform::CursorShape::Arrow);
}

// Differs from RateOf when no wicket fell: 150 for 0 gives no figure here but counts as 150 in the
// table order.
std::optional<float> RunsPerWicket(std::int32_t runs, std::int32_t wickets) {
    if (wickets <= 0) {
        return std::nullopt;
    }
    return float(runs) / float(wickets);
}

std::string LeagueTableSquadName(int slot) {
    bool fromCopy = true;
    if (CurrentLeague.kind == kPlayByMailLeague && slot >= 0 && slot < kMaxLeagueSquads) {
        // Each squad meets each other one twice, so with 6 squads the copy's name is used once 10
        // matches are played.
        fromCopy = CurrentLeague.table[slot].played == 2 * (CurrentLeague.squadCount - 1);
    }
    return NameOf(slot, false, fromCopy);
}

std::string LeagueResultsSquadName(int slot) {
    return NameOf(slot, false, true);
}

std::string LeagueResultsShortName(int slot) {
    return NameOf(slot, true, true);
}
