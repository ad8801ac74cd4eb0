// The rankers of the career, rating and rate lists.
#include "competition/ranked_lists.h"

#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>

#include "competition/sort_index.h"
#include "competition/state.h"
#include "data/state.h"
#include "platform/desktop.h"
#include "platform/message_box.h"

namespace {

// What a career list compares of a player: the Tests of its discipline, a count (runs, wickets,
// a rating and the like) and an average. Counts are compared as the unsigned numbers they are
// stored as, and sums are taken whole.
struct CareerKey {
    std::uint32_t tests;
    std::int64_t count;
    float average;
};

template <class Key> struct Ranked {
    std::uint16_t player;
    Key key;
};

// Passes over the neighbouring pairs, as many as there are entries, exchanging a pair whenever
// the later one is to go first. A pass that exchanges nothing leaves the order as every later
// pass would, so the passes stop there.
template <class Key, class LaterGoesFirst>
void OrderByPasses(std::vector<Ranked<Key>>& entries, LaterGoesFirst laterGoesFirst) {
    const std::size_t n = entries.size();
    for (std::size_t pass = 0; pass < n; ++pass) {
        bool exchanged = false;
        for (std::size_t i = 0; i + 1 < n; ++i) {
            if (laterGoesFirst(entries[i].key, entries[i + 1].key)) {
                std::swap(entries[i], entries[i + 1]);
                exchanged = true;
            }
        }
        if (!exchanged) {
            break;
        }
    }
}

template <class Key> int WriteSortIndex(const std::vector<Ranked<Key>>& entries) {
    SizeSortIndex(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SortIndex[i] = entries[i].player;
    }
    return int(entries.size());
}

int PlayerCount() {
    return PlayerTable != nullptr && TableCounts.players > 0 ? TableCounts.players : 0;
}

template <class KeyOf> std::vector<Ranked<CareerKey>> NamedPlayers(KeyOf keyOf) {
    std::vector<Ranked<CareerKey>> entries;
    for (int i = 0; i < PlayerCount(); ++i) {
        if (IsNamedPlayer(PlayerTable[i])) {
            entries.push_back({std::uint16_t(i), keyOf(PlayerTable[i])});
        }
    }
    return entries;
}

// A player without a Test in the list's discipline goes below one with.
bool NeverPlayedAbove(const CareerKey& earlier, const CareerKey& later) {
    return earlier.tests == 0 && later.tests != 0;
}

// The larger count first; on equal counts the fewer Tests. When the average decides a full tie
// too, a later player whose average is not higher is put first.
template <class KeyOf> int RankByCount(KeyOf keyOf, bool averageDecidesLast) {
    std::vector<Ranked<CareerKey>> entries = NamedPlayers(keyOf);
    OrderByPasses(entries, [averageDecidesLast](const CareerKey& a, const CareerKey& b) {
        if (NeverPlayedAbove(a, b)) {
            return true;
        }
        if (b.count != a.count) {
            return b.count > a.count;
        }
        if (b.tests != a.tests) {
            return b.tests < a.tests;
        }
        return averageDecidesLast && !(b.average > a.average);
    });
    return WriteSortIndex(entries);
}

// The larger count first; on equal counts the fewer Tests; then the lower average.
template <class KeyOf> int RankWicketsByCount(KeyOf keyOf) {
    std::vector<Ranked<CareerKey>> entries = NamedPlayers(keyOf);
    OrderByPasses(entries, [](const CareerKey& a, const CareerKey& b) {
        if (NeverPlayedAbove(a, b)) {
            return true;
        }
        if (b.count != a.count) {
            return b.count > a.count;
        }
        if (b.tests != a.tests) {
            return b.tests < a.tests;
        }
        return b.average < a.average;
    });
    return WriteSortIndex(entries);
}

// The better average first (the higher, or the lower when lowerIsBetter); on equal averages the
// larger count, then the fewer Tests.
template <class KeyOf> int RankByAverage(KeyOf keyOf, bool lowerIsBetter) {
    std::vector<Ranked<CareerKey>> entries = NamedPlayers(keyOf);
    OrderByPasses(entries, [lowerIsBetter](const CareerKey& a, const CareerKey& b) {
        if (NeverPlayedAbove(a, b)) {
            return true;
        }
        if (b.average != a.average) {
            return lowerIsBetter ? b.average < a.average : b.average > a.average;
        }
        if (b.count != a.count) {
            return b.count > a.count;
        }
        return b.tests < a.tests;
    });
    return WriteSortIndex(entries);
}

const BattingStats& Batting(const PlayerStructure& p) {
    return p.career.batting;
}
const BowlingStats& Bowling(const PlayerStructure& p) {
    return p.career.bowling;
}
const FieldingStats& Fielding(const PlayerStructure& p) {
    return p.career.fielding;
}
const PointsStats& Points(const PlayerStructure& p) {
    return p.career.points;
}

// The higher rating first; on equal ratings the more Tests.
template <class KeyOf> int RankByRating(KeyOf keyOf) {
    std::vector<Ranked<CareerKey>> entries = NamedPlayers(keyOf);
    OrderByPasses(entries, [](const CareerKey& a, const CareerKey& b) {
        if (NeverPlayedAbove(a, b)) {
            return true;
        }
        if (b.count != a.count) {
            return b.count > a.count;
        }
        return b.tests > a.tests;
    });
    return WriteSortIndex(entries);
}

// A rating list: the rating of the player's record and the Tests of its discipline.
template <std::int16_t PlayerStructure::*Rating, auto DisciplineOf> int RankRating() {
    return RankByRating([](const PlayerStructure& p) {
        return CareerKey{DisciplineOf(p).tests, p.*Rating, 0.0f};
    });
}

// A rate from whole numbers, or the fixed value when there is nothing to divide by.
float RateOf(double dividend, double divisor, float none) {
    return divisor != 0.0 ? float(dividend / divisor) : none;
}

// Works out every player's rate, then orders the named players by it alone. A lower-first list
// puts a later player with an equal rate first, so equal rates change places at every pass.
template <class RateOfPlayer>
int RankByRate(std::vector<float>& rates, RateOfPlayer rateOf, bool lowerFirst) {
    std::vector<Ranked<float>> entries;
    for (int i = 0; i < PlayerCount() && std::size_t(i) < rates.size(); ++i) {
        rates[std::size_t(i)] = rateOf(PlayerTable[i].career);
        if (IsNamedPlayer(PlayerTable[i])) {
            entries.push_back({std::uint16_t(i), rates[std::size_t(i)]});
        }
    }
    if (lowerFirst) {
        OrderByPasses(entries, [](float a, float b) { return b <= a; });
    } else {
        OrderByPasses(entries, [](float a, float b) { return b > a; });
    }
    return WriteSortIndex(entries);
}

// The keys of the runs lists and of the wickets lists.
CareerKey BattingRuns(const PlayerStructure& p) {
    return CareerKey{Batting(p).tests, Batting(p).runs, Batting(p).average};
}

CareerKey BowlingWickets(const PlayerStructure& p) {
    return CareerKey{Bowling(p).tests, Bowling(p).wickets, Bowling(p).average};
}

} // namespace

bool IsRateList(RankedList list) {
    return list >= RankedList::ScoringRate;
}

bool IsNamedPlayer(const PlayerStructure& player) {
    return player.surname[0] != '\0';
}

int RankRunsTests() {
    return RankByCount(BattingRuns, true);
}

int RankBattingAverage() {
    return RankByAverage(BattingRuns, false);
}

int RankHundreds() {
    return RankByCount(
        [](const PlayerStructure& p) {
            return CareerKey{Batting(p).tests, Batting(p).hundreds, 0.0f};
        },
        false);
}

int RankWickets() {
    return RankWicketsByCount(BowlingWickets);
}

int RankBowlingAverage() {
    return RankByAverage(BowlingWickets, true);
}

int RankFielderTests() {
    return RankByCount(
        [](const PlayerStructure& p) {
            return CareerKey{Fielding(p).tests, Fielding(p).catches, 0.0f};
        },
        false);
}

int RankKeeperTests() {
    return RankByCount(
        [](const PlayerStructure& p) {
            return CareerKey{Fielding(p).tests,
                             std::int64_t(Fielding(p).keeperCatches) + Fielding(p).stumpings, 0.0f};
        },
        false);
}

int RankPointsTests() {
    return RankByCount(
        [](const PlayerStructure& p) {
            return CareerKey{Points(p).tests, Points(p).points, Points(p).averagePoints};
        },
        true);
}

int RankRatingAverage() {
    return RankByAverage(
        [](const PlayerStructure& p) {
            return CareerKey{Points(p).tests, Points(p).points, Points(p).averagePoints};
        },
        false);
}

int RankBattingRating() {
    return RankRating<&PlayerStructure::battingRating, Batting>();
}

int RankHighestBattingRating() {
    return RankRating<&PlayerStructure::highestBattingRating, Batting>();
}

int RankBowlingRating() {
    return RankRating<&PlayerStructure::bowlingRating, Bowling>();
}

int RankHighestBowlingRating() {
    return RankRating<&PlayerStructure::highestBowlingRating, Bowling>();
}

int RankFieldingRating() {
    return RankRating<&PlayerStructure::fieldingRating, Fielding>();
}

int RankHighestFieldingRating() {
    return RankRating<&PlayerStructure::highestFieldingRating, Fielding>();
}

int RankBattingSR(std::vector<float>& rates) {
    return RankByRate(
        rates,
        [](const PlayerStats& s) {
            return RateOf(double(s.batting.runs) * 100.0, double(s.batting.ballsFaced), 0.0f);
        },
        false);
}

int RankPercent50(std::vector<float>& rates) {
    return RankByRate(
        rates,
        [](const PlayerStats& s) {
            return RateOf((double(s.batting.hundreds) + s.batting.fifties) * 100.0,
                          double(s.batting.innings), 0.0f);
        },
        false);
}

int RankBowlingSR(std::vector<float>& rates) {
    return RankByRate(
        rates,
        [](const PlayerStats& s) {
            return RateOf(double(s.bowling.ballsBowled), double(s.bowling.wickets), kNoBowlingRate);
        },
        true);
}

int RankEconomy(std::vector<float>& rates) {
    return RankByRate(
        rates,
        [](const PlayerStats& s) {
            return RateOf(double(s.bowling.runsConceded) * 6.0, double(s.bowling.ballsBowled),
                          kNoBowlingRate);
        },
        true);
}

int RankList(RankedList list, std::vector<float>& rates) {
    switch (list) {
    case RankedList::MostRuns:
        return RankRunsTests();
    case RankedList::BattingAverage:
        return RankBattingAverage();
    case RankedList::MostHundreds:
        return RankHundreds();
    case RankedList::MostWickets:
        return RankWickets();
    case RankedList::BowlingAverage:
        return RankBowlingAverage();
    case RankedList::MostCatches:
        return RankFielderTests();
    case RankedList::MostDismissals:
        return RankKeeperTests();
    case RankedList::MostPoints:
        return RankPointsTests();
    case RankedList::PointsAverage:
        return RankRatingAverage();
    case RankedList::BattingRating:
        return RankBattingRating();
    case RankedList::HighestBattingRating:
        return RankHighestBattingRating();
    case RankedList::BowlingRating:
        return RankBowlingRating();
    case RankedList::HighestBowlingRating:
        return RankHighestBowlingRating();
    case RankedList::FieldingRating:
        return RankFieldingRating();
    case RankedList::HighestFieldingRating:
        return RankHighestFieldingRating();
    case RankedList::ScoringRate:
        return RankBattingSR(rates);
    case RankedList::FiftiesPercent:
        return RankPercent50(rates);
    case RankedList::BowlingStrikeRate:
        return RankBowlingSR(rates);
    case RankedList::EconomyRate:
        return RankEconomy(rates);
    }
    return 0;
}

int RankListUnderSortingCursor(RankedList list, std::vector<float>& rates) {
    platform::SetCursorShape(platform::CursorShape::Sorting);
    const int ranked = RankList(list, rates);
    platform::SetCursorShape(platform::CursorShape::Arrow);
    return ranked;
}

bool AllocateRates(std::vector<float>& rates) {
    try {
        rates.assign(std::size_t(PlayerCount()), 0.0f);
        return true;
    } catch (const std::bad_alloc&) {
        FreeRates(rates);
        platform::ShowMessageBox("Unable to allocate memory for calculation data.",
                                 "Zovurid - Warning Error", platform::MessageButtons::Ok,
                                 platform::MessageIcon::Warning);
        return false;
    }
}

void FreeRates(std::vector<float>& rates) {
    std::vector<float>().swap(rates);
}
