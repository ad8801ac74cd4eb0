// Offering a finished Test's and series' candidates to the fixed record lists.
#include "competition/record_updates.h"

#include <algorithm>

#include "competition/player_updates.h"
#include "competition/record_insertion.h"
#include "competition/record_lists.h"
#include "data/none.h"
#include "data/state.h"
#include "data/tables.h"

namespace {

// Builds candidate records from CurrentTest and CurrentSeries and hands each to InsertRecord with
// its list, its holder fields and a ranking function. Innings lists take figures straight from
// each innings that was played, whole-Test bowling and fielding lists first add them up per side,
// and series lists read the totals kept per squad slot. Candidates carry a blank RecordHolder, the
// holder's details travelling beside them. CurrentTest must point at the Test concerned before a
// Test update is called, while the series update needs only CurrentSeries and the squad table.
std::uint16_t SquadOfSide(int side) {
    return std::uint16_t(CurrentSeries.squad[side & 1]);
}

// The none word as filter lets both sides through. With squads 7 and 12 playing, a filter of 12
// passes side 1 alone.
bool Offered(int side, std::uint16_t filter) {
    return IsNone16(filter) || SquadOfSide(side) == filter;
}

// The squad of a side in the squad table; null when the series names none of it.
const SquadStructure* SquadInTable(int side) {
    const std::uint16_t squad = SquadOfSide(side);
    // The limit includes the spare slots behind the counted squads, so a squad held in one of them
    // is still found.
    return SquadTable != nullptr && squad < TableCounts.squads + kSpareSquadSlots
               ? &SquadTable[squad]
               : nullptr;
}

// The player number at a squad slot; 65535 when there is none.
std::uint16_t PlayerAtSlot(const SquadStructure* squad, int slot) {
    // A slot that is negative or past the end gives the none word instead of reading outside the
    // squad's players.
    return squad != nullptr && slot >= 0 && slot < kSquadPlayerSlots
               ? std::uint16_t(squad->players[slot])
               : kNone16;
}

// The player numbers of the Test's two XIs, looked up once for all the candidates of a list
// update; 65535 where a place names no player.
class XIPlayers {
  public:
    // The XI is read once, at construction, so a later change to CurrentTest does not show here.
    // The Test stores position before side, this table side before position.
    XIPlayers() {
        for (int side = 0; side < 2; ++side) {
            const SquadStructure* squad = SquadInTable(side);
            for (int position = 0; position < 11; ++position) {
                players_[side][position] = PlayerAtSlot(squad, CurrentTest->xi[position][side]);
            }
        }
    }
    // The mask and the remainder keep the lookup inside the array for a position of 0 or more;
    // position 11 would wrap round to 0.
    std::uint16_t At(int side, int position) const { return players_[side & 1][position % 11]; }

  private:
    std::uint16_t players_[2][11];
};

// The opponent is found as 1 - side, so side must be 0 or 1. Played and ForEachTestFieldingSide
// see to that for the innings lists and the whole-Test lists.
HolderFields TestHolder(int side) {
    return {SquadOfSide(side), SquadOfSide(1 - side), CurrentTest->ground, true};
}

// Besides an innings not begun, this drops one whose side numbers are not 0 or 1, so callers can
// use both sides as indexes afterwards.
bool Played(const InningsStructure& innings) {
    return innings.state != kInningsNotBegun && innings.battingSide <= 1 &&
           innings.fieldingSide <= 1;
}

// The third argument of Compare turns the order round, so fewer is better: 400 for 6 ranks ahead
// of 400 for 8.
Rank RankInnings(const TeamInningsRecord& c, const TeamInningsRecord& o) {
    const Rank runs = Compare(c.runs, o.runs);
    return runs != Rank::Level ? runs : Compare(c.wickets, o.wickets, true);
}

// More wickets come first and runs only settle a tie: 6 for 100 ranks ahead of 5 for 40, which
// ranks ahead of 5 for 60.
Rank RankBowling(const BowlingFiguresRecord& c, const BowlingFiguresRecord& o) {
    const Rank wickets = Compare(c.wickets, o.wickets);
    return wickets != Rank::Level ? wickets : Compare(c.runs, o.runs, true);
}

Rank RankCatches(const DismissalRecord& c, const DismissalRecord& o) {
    return Compare(c.catches, o.catches);
}

// Only the sum counts, so 3 catches with 2 in second is level with 5 and 0.
Rank RankDismissals(const DismissalRecord& c, const DismissalRecord& o) {
    return Compare(c.catches + c.second, o.catches + o.second);
}

// The stand list of one wicket, found by its index rather than through a list's pointers.
struct PartnershipList {
    // Counted from 0 and not checked by entryOf, so it must stay below 10.
    int wicket;
    PartnershipRecord& entryOf(RecordsStructure& row) const { return row.partnerships[wicket]; }
    static bool isEmpty(const PartnershipRecord& entry) { return IsEmptyPartnership(entry); }
};

// The innings keeps the total at each fall, not the size of each stand, so a stand is the
// difference from the fall before. Falls at 30 and 75 give stands of 30 and 45.
void OfferPartnerships(RecordsStructure* table, int rows, const InningsStructure& innings,
                       const HolderFields& holder, const XIPlayers& players) {
    int previousTotal = 0;
    for (int wicket = 0; wicket < 10; ++wicket) {
        const FallOfWicket fall = innings.fallOfWickets[wicket];
        // Two different batsmen share a stand, so position 0 in both places can only be an unused
        // slot. It is passed over without touching previousTotal.
        if (fall.batsmanOut == 0 && fall.otherBatsman == 0) {
            continue;
        }
        PartnershipRecord stand{players.At(innings.battingSide, fall.batsmanOut),
                                players.At(innings.battingSide, fall.otherBatsman),
                                std::uint16_t(fall.total - previousTotal), fall.unbroken,
                                RecordHolder{}};
        // This moves on only after the stand has been worked out; moved earlier, it would make
        // every stand 0.
        previousTotal = fall.total;
        InsertRecord(table, rows, PartnershipList{wicket}, stand, holder, stand.unbroken == 1,
                     [](const PartnershipRecord& c, const PartnershipRecord& o) {
                         return Compare(c.runs, o.runs);
                     });
    }
}

// The figures of one side over the Test's innings in which it fielded.
struct TestFielding {
    // The arrays are indexed by XI position. Catches taken while keeping are held apart from the
    // others, because they count for a different list.
    int balls[11];
    int wickets[11];
    int runs[11];
    int catches[11];
    int keeperCatches[11];
    int stumpings[11];
    bool keeper[11];
};

TestFielding FieldingOfSide(int side) {
    // The braces zero every figure, which the additions below rely on. A side that has not fielded
    // comes back with all zeros.
    TestFielding figures{};
    for (const InningsStructure& innings : CurrentTest->innings) {
        if (!Played(innings) || innings.fieldingSide != side) {
            continue;
        }
        for (int position = 0; position < 11; ++position) {
            const BowlerInnings bowler = innings.bowlers[position];
            figures.balls[position] += bowler.balls;
            figures.wickets[position] += bowler.wickets;
            figures.runs[position] += bowler.runs;
            // The keeper is looked up in each innings, as the gloves can change hands. A player
            // who keeps in one innings with 3 catches and fields in the next with 1 ends with
            // keeperCatches 3 and catches 1.
            if (innings.keeper == position) {
                figures.keeper[position] = true;
                figures.keeperCatches[position] += bowler.catches;
                figures.stumpings[position] += bowler.stumpings;
            } else {
                figures.catches[position] += bowler.catches;
            }
        }
    }
    return figures;
}

// The sides offered to the Test lists: the side that fielded first once an innings has ended,
// then the other once two have.
template <class Offer> void ForEachTestFieldingSide(std::uint16_t filter, Offer offer) {
    const int ended = Current.inningsIndex;
    // Two innings are enough to name both sides. With three or four ended, going on would offer a
    // side's Test totals again, since FieldingOfSide already adds up all its innings.
    for (int innings = 0; innings < std::min(ended, 2); ++innings) {
        const int side = CurrentTest->innings[innings].fieldingSide;
        // The side is checked before use because these innings have not gone through Played.
        if (side <= 1 && Offered(side, filter)) {
            offer(side);
        }
    }
}

} // namespace

// Each played innings yields one team total, up to eleven individual scores and up to ten stands,
// all under the batting side's holder fields.
void UpdateBattingRecords(RecordsStructure* table, int rows, std::uint16_t squadFilter) {
    const XIPlayers players;
    for (const InningsStructure& innings : CurrentTest->innings) {
        if (!Played(innings) || !Offered(innings.battingSide, squadFilter)) {
            continue;
        }
        const HolderFields holder = TestHolder(innings.battingSide);
        const TeamInningsRecord total{innings.runs, innings.wickets, RecordHolder{}};
        InsertRecord(table, rows, kHighestInnings, total, holder, true, RankInnings);
        // Only a side that lost all ten wickets can set a lowest total; a declaration at 90 for 3
        // goes to the highest list alone.
        if (innings.wickets == 10) {
            InsertRecord(table, rows, kLowestInnings,
                         LowestInningsRecord{innings.runs, RecordHolder{}}, holder, true,
                         [](const LowestInningsRecord& c, const LowestInningsRecord& o) {
                             // Reversed order, so 46 ranks ahead of 60. No second figure is
                             // needed, as every entry here lost ten wickets.
                             return Compare(c.runs, o.runs, true);
                         });
        }
        for (int position = 0; position < 11; ++position) {
            const BatsmanInnings batsman = innings.batsmen[position];
            // Someone who did not bat has no score to offer, while a batsman out for 0 is still a
            // candidate.
            if (batsman.howOut == kDidNotBat) {
                continue;
            }
            const IndividualScoreRecord score{players.At(innings.battingSide, position),
                                              batsman.runs, batsman.howOut, RecordHolder{}};
            InsertRecord(table, rows, kHighestScores, score, holder, batsman.howOut == kNotOut,
                         [](const IndividualScoreRecord& c, const IndividualScoreRecord& o) {
                             return Compare(c.runs, o.runs);
                         });
        }
        OfferPartnerships(table, rows, innings, holder, players);
    }
}

// Works in two passes: each innings' figures go to the innings list, then each side's sums over
// the Test go to the Test list.
void UpdateBowlingRecords(RecordsStructure* table, int rows, std::uint16_t squadFilter) {
    const XIPlayers players;
    for (const InningsStructure& innings : CurrentTest->innings) {
        if (!Played(innings) || !Offered(innings.fieldingSide, squadFilter)) {
            continue;
        }
        for (int position = 0; position < 11; ++position) {
            const BowlerInnings bowler = innings.bowlers[position];
            // Balls decide whether someone bowled, so 0 for 30 is offered but a fielder who never
            // bowled is not.
            if (bowler.balls == 0) {
                continue;
            }
            const BowlingFiguresRecord figures{players.At(innings.fieldingSide, position),
                                               bowler.wickets, bowler.runs, RecordHolder{}};
            InsertRecord(table, rows, kBestBowlingInnings, figures,
                         TestHolder(innings.fieldingSide), true, RankBowling);
        }
    }
    ForEachTestFieldingSide(squadFilter, [&](int side) {
        const TestFielding figures = FieldingOfSide(side);
        for (int position = 0; position < 11; ++position) {
            // The test is on the summed balls, so bowling in just one of the innings is enough.
            // Figures of 3 for 40 and 4 for 50 are offered as 7 for 90.
            if (figures.balls[position] == 0) {
                continue;
            }
            const BowlingFiguresRecord test{players.At(side, position),
                                            std::uint16_t(figures.wickets[position]),
                                            std::uint16_t(figures.runs[position]), RecordHolder{}};
            InsertRecord(table, rows, kBestBowlingTest, test, TestHolder(side), true, RankBowling);
        }
    });
}

// Within an innings a player goes to one list only: the keeper to dismissals, anyone else to
// catches. Over the whole Test the same player can enter both, because FieldingOfSide keeps the
// two kinds apart.
void UpdateFieldingRecords(RecordsStructure* table, int rows, std::uint16_t squadFilter) {
    const XIPlayers players;
    for (const InningsStructure& innings : CurrentTest->innings) {
        if (!Played(innings) || !Offered(innings.fieldingSide, squadFilter)) {
            continue;
        }
        const HolderFields holder = TestHolder(innings.fieldingSide);
        for (int position = 0; position < 11; ++position) {
            const BowlerInnings fielder = innings.bowlers[position];
            const bool keeper = innings.keeper == position;
            // Stumpings count for the keeper alone, so a keeper with 0 catches and 1 stumping is
            // offered, while another fielder needs a catch.
            if (keeper ? fielder.catches + fielder.stumpings == 0 : fielder.catches == 0) {
                continue;
            }
            const std::uint16_t player = players.At(innings.fieldingSide, position);
            if (keeper) {
                InsertRecord(
                    table, rows, kMostDismissalsInnings,
                    DismissalRecord{player, fielder.catches, fielder.stumpings, RecordHolder{}},
                    holder, true, RankDismissals);
            } else {
                InsertRecord(table, rows, kMostCatchesInnings,
                             DismissalRecord{player, fielder.catches, 0, RecordHolder{}}, holder,
                             true, RankCatches);
            }
        }
    }
    ForEachTestFieldingSide(squadFilter, [&](int side) {
        const TestFielding figures = FieldingOfSide(side);
        for (int position = 0; position < 11; ++position) {
            // Someone who kept wicket but dismissed nobody has nothing to offer here, and may
            // still be offered for catches taken in another innings as a fielder.
            const bool dismissals =
                figures.keeper[position] &&
                figures.keeperCatches[position] + figures.stumpings[position] != 0;
            if (figures.catches[position] == 0 && !dismissals) {
                continue;
            }
            const std::uint16_t player = players.At(side, position);
            // The two offers are independent: 2 catches in the field and 3 catches with 1 stumping
            // as keeper give a catches entry of 2 and a dismissals entry of 4.
            if (figures.catches[position] != 0) {
                InsertRecord(table, rows, kMostCatchesTest,
                             DismissalRecord{player, std::uint16_t(figures.catches[position]), 0,
                                             RecordHolder{}},
                             TestHolder(side), true, RankCatches);
            }
            if (dismissals) {
                InsertRecord(table, rows, kMostDismissalsTest,
                             DismissalRecord{player, std::uint16_t(figures.keeperCatches[position]),
                                             std::uint16_t(figures.stumpings[position]),
                                             RecordHolder{}},
                             TestHolder(side), true, RankDismissals);
            }
        }
    });
}

// Goes by the points kept for each XI place rather than by innings, so no check for played innings
// is made. The three kinds of points are joined by PerformancePoints before ranking.
void UpdatePointsTestRecords(RecordsStructure* table, int rows, std::uint16_t squadFilter) {
    const XIPlayers players;
    for (int side = 0; side < 2; ++side) {
        if (!Offered(side, squadFilter)) {
            continue;
        }
        for (int position = 0; position < 11; ++position) {
            const int points = PerformancePoints(CurrentTest->battingPoints[position][side],
                                                 CurrentTest->bowlingPoints[position][side],
                                                 CurrentTest->fieldingPoints[position][side]);
            // Only exactly 0 is left out. A negative result goes on, which is why the record
            // stores its points as a signed word.
            if (points == 0) {
                continue;
            }
            InsertRecord(
                table, rows, kMostPointsTest,
                TestPointsRecord{players.At(side, position), std::int16_t(points), RecordHolder{}},
                TestHolder(side), true, [](const TestPointsRecord& c, const TestPointsRecord& o) {
                    return Compare(c.points, o.points);
                });
        }
    }
}

// Reads the figures kept per squad slot, so players are found through PlayerAtSlot and not through
// an XI. One slot can give a candidate to all five series lists. EndSeries calls this with no
// filter, and not after a replay.
void UpdateSeriesRecords(RecordsStructure* table, int rows, std::uint16_t squadFilter) {
    constexpr int kSeriesSlots = 20;
    for (int side = 0; side < 2; ++side) {
        if (!Offered(side, squadFilter)) {
            continue;
        }
        // A series has no single ground, so the ground is the none word and the last field is
        // false, where TestHolder gives a ground and true.
        const HolderFields holder{SquadOfSide(side), SquadOfSide(1 - side), kNone16, false};
        const SquadStructure* squad = SquadInTable(side);
        for (int slot = 0; slot < kSeriesSlots; ++slot) {
            const PlayerStats& stats = CurrentSeries.stats[slot][side];
            const std::uint16_t player = PlayerAtSlot(squad, slot);
            const int runs = stats.batting.runs;
            // A series entry with 0 Tests reads as empty in kMostRunsSeries, so the Test count is
            // asked for along with the runs.
            if (stats.batting.tests != 0 && runs != 0) {
                InsertRecord(table, rows, kMostRunsSeries,
                             SeriesBattingRecord{player, stats.batting, RecordHolder{}}, holder,
                             false, [](const SeriesBattingRecord& c, const SeriesBattingRecord& o) {
                                 // Level runs are settled by fewer Tests, then by the higher
                                 // average: 500 runs in 4 Tests rank ahead of 500 in 5.
                                 Rank rank = Compare(c.stats.runs, o.stats.runs);
                                 if (rank == Rank::Level) {
                                     rank = Compare(c.stats.tests, o.stats.tests, true);
                                 }
                                 return rank != Rank::Level
                                            ? rank
                                            : Compare(c.stats.average, o.stats.average);
                             });
            }
            if (stats.bowling.wickets != 0) {
                InsertRecord(table, rows, kMostWicketsSeries,
                             SeriesBowlingRecord{player, stats.bowling, RecordHolder{}}, holder,
                             false, [](const SeriesBowlingRecord& c, const SeriesBowlingRecord& o) {
                                 // As for runs, fewer Tests break a tie, but the last step is
                                 // reversed because a lower bowling average is the better one.
                                 Rank rank = Compare(c.stats.wickets, o.stats.wickets);
                                 if (rank == Rank::Level) {
                                     rank = Compare(c.stats.tests, o.stats.tests, true);
                                 }
                                 return rank != Rank::Level
                                            ? rank
                                            : Compare(c.stats.average, o.stats.average, true);
                             });
            }
            if (stats.fielding.catches != 0) {
                InsertRecord(table, rows, kMostCatchesSeries,
                             SeriesFieldingRecord{player, stats.fielding, RecordHolder{}}, holder,
                             false,
                             [](const SeriesFieldingRecord& c, const SeriesFieldingRecord& o) {
                                 // After catches and fewer Tests there is no third step, so two
                                 // such candidates can remain level.
                                 const Rank rank = Compare(c.stats.catches, o.stats.catches);
                                 return rank != Rank::Level
                                            ? rank
                                            : Compare(c.stats.tests, o.stats.tests, true);
                             });
            }
            // The same fielding figures feed this list and the catches list, and a player with
            // both kinds enters both. Each list ranks by its own part of them.
            if (stats.fielding.keeperCatches + stats.fielding.stumpings != 0) {
                InsertRecord(
                    table, rows, kMostDismissalsSeries,
                    SeriesFieldingRecord{player, stats.fielding, RecordHolder{}}, holder, false,
                    [](const SeriesFieldingRecord& c, const SeriesFieldingRecord& o) {
                        const Rank rank = Compare(c.stats.keeperCatches + c.stats.stumpings,
                                                  o.stats.keeperCatches + o.stats.stumpings);
                        return rank != Rank::Level ? rank
                                                   : Compare(c.stats.tests, o.stats.tests, true);
                    });
            }
            const int points = stats.points.points;
            // As in the Test points list, only 0 is left out, not a total below it.
            if (points != 0) {
                InsertRecord(table, rows, kMostPointsSeries,
                             SeriesPointsRecord{player, stats.points, RecordHolder{}}, holder,
                             false, [](const SeriesPointsRecord& c, const SeriesPointsRecord& o) {
                                 // The order is points, then fewer Tests, then the higher average.
                                 Rank rank = Compare(c.stats.points, o.stats.points);
                                 if (rank == Rank::Level) {
                                     rank = Compare(c.stats.tests, o.stats.tests, true);
                                 }
                                 return rank != Rank::Level
                                            ? rank
                                            : Compare(c.stats.averagePoints, o.stats.averagePoints);
                             });
            }
        }
    }
}
