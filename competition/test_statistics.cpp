// Adding a finished Test's figures to the series, league and career statistics of its players.
#include "competition/test_statistics.h"

#include <cstdint>
#include <cstring>

#include "competition/state.h"
#include "data/state.h"
#include "data/tables.h"
#include "engine/test_access.h"

namespace {

// Adds a finished Test to the series, league and career statistics. AddTestToStatistics clears the
// wicket tally, looks up each set's player blocks once, then walks the innings; AddInnings hands
// each player's block to the Add functions. Those find their player through CurrentInnings and
// Current.striker or Current.bowler, which must be set before each call and stay changed
// afterwards. CountTenWicketMatches reads the finished tally, so it runs last.
enum class StatsSet { Series, League, Career };

// The squad slot of an XI position of a side, or -1 when the XI names no slot.
int SquadSlot(int side, int position) {
    const int slot = CurrentTest->xi[position][side];
    return slot >= 0 && slot < kSquadPlayerSlots ? slot : -1;
}

// The statistics blocks of a side's XI positions in one set, what the set needs of the side
// looked up once; null where the set does not hold the player.
struct SideStats {
    PlayerStats* at[11] = {};

    // An early return leaves all eleven entries null, and the code that uses them skips a null
    // block.
    SideStats(StatsSet set, int side) {
        switch (set) {
        case StatsSet::Series:
            FillBySlot(side, [side](int slot) { return &CurrentSeries.stats[slot][side]; });
            return;
        case StatsSet::League: {
            const int leagueSlot = LeagueSlotOfSide(side);
            if (leagueSlot < 0 || LeagueSeriesGrid == nullptr) {
                return;
            }
            // League slot 0 uses grid entry 0, slot 1 entry kMaxLeagueSquads + 1, and so on. Only
            // side 0 of that entry's statistics is used, whichever side the squad has in this
            // Test.
            SeriesStructure& series = LeagueSeriesGrid[leagueSlot * (kMaxLeagueSquads + 1)];
            FillBySlot(side, [&series](int slot) { return &series.stats[slot][0]; });
            return;
        }
        case StatsSet::Career: {
            const std::uint16_t squad = std::uint16_t(CurrentSeries.squad[side]);
            if (SquadTable == nullptr || squad >= TableCounts.squads + kSpareSquadSlots) {
                return;
            }
            const int players = TableCounts.players + kSparePlayerSlots;
            FillBySlot(side, [squad, players](int slot) -> PlayerStats* {
                // Read as unsigned, a stored -1 becomes 65535, so one upper-bound test is enough.
                const std::uint16_t player = std::uint16_t(SquadTable[squad].players[slot]);
                return player < players ? &PlayerTable[player].career : nullptr;
            });
            return;
        }
        }
    }

  private:
    // Each position that holds a squad slot gets the block the set keeps for that slot.
    template <class BlockOfSlot> void FillBySlot(int side, BlockOfSlot blockOfSlot) {
        for (int position = 0; position < 11; ++position) {
            if (const int slot = SquadSlot(side, position); slot >= 0) {
                at[position] = blockOfSlot(slot);
            }
        }
    }
};

// The blocks of both sides in one set, looked up once for all the innings of the Test.
struct SetStats {
    StatsSet set;
    SideStats side[2];

    explicit SetStats(StatsSet statsSet)
        : set(statsSet), side{SideStats(statsSet, 0), SideStats(statsSet, 1)} {}
};

// Adds one innings of the Test in play (0-3) to one set of statistics; an innings not played adds
// nothing. Points CurrentInnings at the innings.
void AddInnings(const SetStats& stats, int inningsIndex) {
    if (inningsIndex < 0 || inningsIndex > 3) {
        return;
    }
    CurrentInnings = &CurrentTest->innings[inningsIndex];
    const InningsStructure& innings = *CurrentInnings;
    // The sides index the two-element array in SetStats, so a value above 1 must not get past
    // here.
    if (innings.state == kInningsNotBegun || innings.battingSide > 1 || innings.fieldingSide > 1) {
        return;
    }
    const StatsSet set = stats.set;
    const SideStats& batting = stats.side[innings.battingSide];
    for (int position = 0; position < 11; ++position) {
        Current.striker = std::uint16_t(position);
        // Counting an innings for someone who did not bat would divide his runs by one innings too
        // many.
        if (innings.batsmen[position].howOut == kDidNotBat) {
            continue;
        }
        if (PlayerStats* stats = batting.at[position]) {
            AddBattingFigures(stats->batting);
        }
    }
    const SideStats& fielding = stats.side[innings.fieldingSide];
    for (int position = 0; position < 11; ++position) {
        Current.bowler = std::uint16_t(position);
        PlayerStats* stats = fielding.at[position];
        if (stats == nullptr) {
            continue;
        }
        // Fielding is added before the balls test, so a player who did not bowl still gets his
        // catches.
        AddFieldingFigures(stats->fielding, innings.keeper == position);
        const BowlerInnings& bowler = innings.bowlers[position];
        if (bowler.balls == 0) {
            continue;
        }
        // The same innings comes through here once for each set. Tallying in the series pass alone
        // keeps 6 wickets from being counted as 12 or 18.
        if (set == StatsSet::Series) {
            MatchWicketTally[position][innings.fieldingSide] += bowler.wickets;
        }
        AddBowlingFigures(stats->bowling);
    }
}

} // namespace

// AddInnings adds to the tally, so without this clearing the wickets of an earlier Test would
// count towards ten in the next.
void ClearMatchWicketTally() {
    std::memset(MatchWicketTally, 0, sizeof MatchWicketTally);
}

void AddBattingFigures(BattingStats& stats) {
    // The remainder keeps the position within the eleven entries.
    const BatsmanInnings& batsman = CurrentInnings->batsmen[Current.striker % 11];
    stats.innings = std::uint16_t(stats.innings + 1);
    if (batsman.howOut == kNotOut) {
        stats.notOuts = std::uint16_t(stats.notOuts + 1);
    }
    stats.runs += batsman.runs;
    if (batsman.runs > stats.highestScore) {
        stats.highestScore = std::int16_t(batsman.runs);
        stats.highestScoreNotOut = batsman.howOut;
    }
    // Catches an equalled best: after 50 out, a 50 not out fails the test above but marks the best
    // as not out here. A later 50 out leaves that mark alone.
    if (batsman.runs == stats.highestScore && batsman.howOut == kNotOut) {
        stats.highestScoreNotOut = kNotOut;
    }
    // Innings and not outs already include this innings. With none completed there is nothing to
    // divide by, so 45 runs give 45 - 100000 = -99955, below any true average.
    const int completed = stats.innings - stats.notOuts;
    stats.average =
        completed == 0 ? float(stats.runs) - 100000.0f : float(stats.runs) / float(completed);
    // An innings counts in one group at most: 99 is a fifty, 100 only a hundred.
    if (batsman.runs >= 100) {
        stats.hundreds = std::uint16_t(stats.hundreds + 1);
    } else if (batsman.runs >= 50) {
        stats.fifties = std::uint16_t(stats.fifties + 1);
    }
    stats.ballsFaced += batsman.balls;
    stats.fours = std::uint16_t(stats.fours + batsman.fours);
    stats.sixes = std::uint16_t(stats.sixes + batsman.sixes);
}

void AddFieldingFigures(FieldingStats& stats, bool keeper) {
    const BowlerInnings& fielder = CurrentInnings->bowlers[Current.bowler % 11];
    // Catches go to one count or the other, so a player's total is the sum of both.
    if (keeper) {
        stats.keeperCatches = std::uint16_t(stats.keeperCatches + fielder.catches);
        stats.stumpings = std::uint16_t(stats.stumpings + fielder.stumpings);
    } else {
        stats.catches = std::uint16_t(stats.catches + fielder.catches);
    }
}

void AddBowlingFigures(BowlingStats& stats) {
    const BowlerInnings& bowler = CurrentInnings->bowlers[Current.bowler % 11];
    stats.ballsBowled += bowler.balls;
    stats.maidens = std::uint16_t(stats.maidens + bowler.maidens);
    stats.runsConceded += bowler.runs;
    stats.wickets = std::uint16_t(stats.wickets + bowler.wickets);
    // A bowler without a wicket gets runs plus 100000: 0 for 38 gives 100038, which ranks behind
    // real averages, where lower is better.
    stats.average = stats.wickets != 0 ? float(stats.runsConceded) / float(stats.wickets)
                                       : float(stats.runsConceded) + 100000.0f;
    // 0 for 0 stands for no figures yet. Without this step a first 0 for 30 would be lost, as it
    // has neither more wickets nor fewer runs.
    if (stats.bestWickets == 0 && stats.bestRuns == 0) {
        stats.bestWickets = bowler.wickets;
        stats.bestRuns = bowler.runs;
    }
    if (bowler.wickets > stats.bestWickets) {
        stats.bestWickets = bowler.wickets;
        stats.bestRuns = bowler.runs;
    }
    // With equal wickets the fewer runs win: after 5 for 40, 5 for 32 lowers the runs to 32, while
    // 5 for 50 changes nothing.
    if (bowler.wickets == stats.bestWickets && bowler.runs <= stats.bestRuns) {
        stats.bestRuns = bowler.runs;
    }
    if (bowler.wickets >= 5) {
        stats.fiveWicketInnings = std::uint16_t(stats.fiveWicketInnings + 1);
    }
    stats.noBalls = std::uint16_t(stats.noBalls + bowler.noBalls);
    stats.wides = std::uint16_t(stats.wides + bowler.wides);
}

void CountTenWicketMatches() {
    // The first two innings serve only to name the sides that fielded; the tally already covers
    // the whole Test. 6 wickets in innings 0 and 5 in innings 2 make 11 and count once. This
    // relies on the two innings having different fielding sides.
    const int innings = Current.inningsIndex < 2 ? Current.inningsIndex : 2;
    for (int index = 0; index < innings; ++index) {
        const int side = CurrentTest->innings[index].fieldingSide;
        if (side > 1) {
            continue;
        }
        for (int position = 0; position < 11; ++position) {
            if (MatchWicketTally[position][side] < 10) {
                continue;
            }
            for (const StatsSet set : {StatsSet::Series, StatsSet::Career, StatsSet::League}) {
                if (set == StatsSet::League && CurrentLeague.kind == 0) {
                    continue;
                }
                if (PlayerStats* stats = SideStats(set, side).at[position]) {
                    stats->bowling.tenWicketTests =
                        std::uint16_t(stats->bowling.tenWicketTests + 1);
                }
            }
        }
    }
}

// Nothing marks a Test as already added, so a second call for the same Test would count its
// figures twice.
void AddTestToStatistics() {
    ClearMatchWicketTally();
    // The index serves as a count: 3 adds innings 0, 1 and 2, and anything above 4 is held to 4.
    const int played = Current.inningsIndex < 4 ? Current.inningsIndex : 4;
    const SetStats series(StatsSet::Series);
    const SetStats league(StatsSet::League);
    const SetStats career(StatsSet::Career);
    for (int innings = 0; innings < played; ++innings) {
        AddInnings(series, innings);
        if (CurrentLeague.kind != 0) {
            AddInnings(league, innings);
        }
        AddInnings(career, innings);
    }
    CountTenWicketMatches();
}
