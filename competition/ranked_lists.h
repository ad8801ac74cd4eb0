// The nineteen lists that rank the players by a career figure: their rankers, which write the
// order into SortIndex, and the rates the four rate lists work out.
#pragma once

#include <vector>

#include "data/player_record.h"

enum class RankedList {
    MostRuns,
    BattingAverage,
    MostHundreds,
    MostWickets,
    BowlingAverage,
    MostCatches,
    MostDismissals,
    MostPoints,
    PointsAverage,
    BattingRating,
    HighestBattingRating,
    BowlingRating,
    HighestBowlingRating,
    FieldingRating,
    HighestFieldingRating,
    ScoringRate,
    FiftiesPercent,
    BowlingStrikeRate,
    EconomyRate,
};

// The rate lists need one rate per player while they are shown or written.
bool IsRateList(RankedList list);

// Only players with a surname are ranked.
bool IsNamedPlayer(const PlayerStructure& player);

// Each puts the named players of the table into SortIndex from entry 0 in the order of its list
// and returns how many. Players with no Test in the list's discipline come last; the ties are
// the list's own.
int RankRunsTests();
int RankBattingAverage();
int RankHundreds();
int RankWickets();
int RankBowlingAverage();
int RankFielderTests();
int RankKeeperTests();
int RankPointsTests();
int RankRatingAverage();
int RankBattingRating();
int RankHighestBattingRating();
int RankBowlingRating();
int RankHighestBowlingRating();
int RankFieldingRating();
int RankHighestFieldingRating();

// Each also works out every player's rate into the rates given, which hold one for each player
// of the table, and orders by the rate alone: the scoring rate and the share of fifties highest
// first, the strike and economy rates lowest first. A rate that cannot be worked out is 0 for
// the first two and kNoBowlingRate for the others.
int RankBattingSR(std::vector<float>& rates);
int RankPercent50(std::vector<float>& rates);
int RankBowlingSR(std::vector<float>& rates);
int RankEconomy(std::vector<float>& rates);

inline constexpr float kNoBowlingRate = 99999.0f;

// The ranker of a list; the career lists leave the rates alone.
int RankList(RankedList list, std::vector<float>& rates);
// The same with the sorting cursor shown meanwhile.
int RankListUnderSortingCursor(RankedList list, std::vector<float>& rates);

// Makes the rates hold a zero for every player of the table. When the memory cannot be had it
// shows "Unable to allocate memory for calculation data." and returns false.
bool AllocateRates(std::vector<float>& rates);
// Gives the rates' memory back.
void FreeRates(std::vector<float>& rates);
