// What the ranked lists show of a player and which players they show.
#include "competition/ranked_list_cells.h"

#include <cstddef>

#include "competition/state.h"
#include "data/state.h"
#include "engine/text_format.h"
#include "reports/player_figures.h"

namespace {

// Walks a ranked list and hands the texts of each player shown to a callback. SortIndex must
// already hold the player numbers in list order, and the rates are indexed by player number, not
// by place. For each place ForEachListedPlayer first asks whether the list ends there, then
// whether to pass over the player, and only then fills his cells. The two questions differ: the
// first stops the walk, the second drops one player.
std::string Count(int value) {
    return Format("%d", value);
}

// The change is a current rating's move since the player's latest series began, or how far a
// highest-ever rating stands above the current one.
void SetRating(ListCells& cells, int rating, int change) {
    CellText(cells, ListCell::Rating) = Count(rating);
    CellText(cells, ListCell::Change) = RatingChangeText(change);
}

// The histories hold signed ratings in 16-bit words, the latest series first.
int RatingAtSeriesStart(const std::uint16_t (&history)[20]) {
    return std::int16_t(history[0]);
}

} // namespace

void RankedEntryCells(RankedList list, const PlayerStructure& player, float rate,
                      ListCells& cells) {
    // The same cells serve one player after another and each list fills only some of them, so
    // without this an entry could show texts left from another use.
    cells.fill(std::string());
    CellText(cells, ListCell::Player) = PlayerFullName(player);
    const PlayerStats& career = player.career;
    switch (list) {
    case RankedList::MostRuns:
    case RankedList::BattingAverage:
    case RankedList::MostHundreds:
    case RankedList::ScoringRate:
    case RankedList::FiftiesPercent:
        // These lists share the whole batting block; the layout picks what it shows.
        SetBattingCells(cells, career.batting);
        // A total of 0 runs shows as an empty cell where the runs follow the average.
        CellText(cells, ListCell::RunsOrBlank) =
            career.batting.runs != 0 ? CellText(cells, ListCell::Runs) : std::string();
        break;
    case RankedList::MostWickets:
    case RankedList::BowlingAverage:
    case RankedList::BowlingStrikeRate:
    case RankedList::EconomyRate:
        SetBowlingCells(cells, career.bowling);
        break;
    case RankedList::MostCatches:
        CellText(cells, ListCell::Tests) = Count(career.fielding.tests);
        CellText(cells, ListCell::Catches) = Count(career.fielding.catches);
        break;
    case RankedList::MostDismissals:
        CellText(cells, ListCell::Tests) = Count(career.fielding.tests);
        // Counts catches as keeper, not the catches of the MostCatches list: 10 of them and 2
        // stumpings give 12.
        CellText(cells, ListCell::Dismissals) =
            Count(career.fielding.keeperCatches + career.fielding.stumpings);
        CellText(cells, ListCell::Catches) = Count(career.fielding.keeperCatches);
        CellText(cells, ListCell::Stumpings) = Count(career.fielding.stumpings);
        break;
    case RankedList::MostPoints:
    case RankedList::PointsAverage:
        SetPointsCells(cells, career.points);
        break;
    case RankedList::BattingRating:
        // A rating of 520 that stood at 500 when the series began shows a change of 20.
        SetRating(cells, player.battingRating,
                  player.battingRating - RatingAtSeriesStart(player.battingRatingHistory));
        break;
    case RankedList::HighestBattingRating:
        // Measured from the current rating, so a highest of 560 with 520 now shows 40, and a
        // player at his peak shows 0.
        SetRating(cells, player.highestBattingRating,
                  player.highestBattingRating - player.battingRating);
        break;
    case RankedList::BowlingRating:
        SetRating(cells, player.bowlingRating,
                  player.bowlingRating - RatingAtSeriesStart(player.bowlingRatingHistory));
        break;
    case RankedList::HighestBowlingRating:
        SetRating(cells, player.highestBowlingRating,
                  player.highestBowlingRating - player.bowlingRating);
        break;
    case RankedList::FieldingRating:
        SetRating(cells, player.fieldingRating,
                  player.fieldingRating - RatingAtSeriesStart(player.fieldingRatingHistory));
        break;
    case RankedList::HighestFieldingRating:
        SetRating(cells, player.highestFieldingRating,
                  player.highestFieldingRating - player.fieldingRating);
        break;
    }
    // Set apart from the switch because a rate list also shows the batting or bowling cells filled
    // above.
    if (IsRateList(list)) {
        CellText(cells, ListCell::Rate) = Format("%.2f", double(rate));
    }
}

// True at the first player who has nothing to show. This relies on the ranking putting such
// players last, as everyone after him is dropped unseen.
bool EndsRankedList(RankedList list, const PlayerStructure& player, float rate, bool inBox) {
    const PlayerStats& career = player.career;
    switch (list) {
    case RankedList::MostRuns:
        return career.batting.tests == 0;
    case RankedList::BattingAverage:
        // A negative average ends the list only in the box; elsewhere the player is still listed.
        return career.batting.tests == 0 || (inBox && career.batting.average < 0.0f);
    case RankedList::MostHundreds:
        return career.batting.tests == 0 || career.batting.hundreds == 0;
    case RankedList::MostWickets:
    case RankedList::BowlingAverage:
        return career.bowling.tests == 0 || career.bowling.wickets == 0;
    case RankedList::MostCatches:
        return career.fielding.catches == 0;
    case RankedList::MostDismissals:
        return career.fielding.keeperCatches == 0 && career.fielding.stumpings == 0;
    case RankedList::MostPoints:
    case RankedList::PointsAverage:
        return career.points.tests == 0;
    case RankedList::BattingRating:
    case RankedList::HighestBattingRating:
    case RankedList::BowlingRating:
    case RankedList::HighestBowlingRating:
    case RankedList::FieldingRating:
    case RankedList::HighestFieldingRating:
        // The rating lists never end early; PassesOverPlayer leaves out players one by one
        // instead.
        return false;
    case RankedList::ScoringRate:
        // Every Test a player plays counts in his fielding Tests.
        return career.fielding.tests == 0;
    case RankedList::FiftiesPercent:
        return rate == 0.0f;
    case RankedList::BowlingStrikeRate:
    case RankedList::EconomyRate:
        // An exact comparison, so the rates must carry kNoBowlingRate itself and not a computed
        // value near it.
        return rate == kNoBowlingRate;
    }
    // Reached only by a value outside the cases, which ends the list at once. With no default in
    // the switch, a compiler can warn when a new list is left out.
    return true;
}

// Players without a ball faced, a ball bowled or a Test in the field are left out of the rating
// lists for that skill, but those ranked behind them still appear.
bool PassesOverPlayer(RankedList list, const PlayerStructure& player) {
    const PlayerStats& career = player.career;
    switch (list) {
    case RankedList::BattingRating:
    case RankedList::HighestBattingRating:
        return career.batting.ballsFaced == 0;
    case RankedList::BowlingRating:
    case RankedList::HighestBowlingRating:
        return career.bowling.ballsBowled == 0;
    case RankedList::FieldingRating:
    case RankedList::HighestFieldingRating:
        return career.fielding.tests == 0;
    default:
        return false;
    }
}

void ForEachListedPlayer(RankedList list, int ranked, const std::vector<float>& rates, bool inBox,
                         int limit, const std::function<void(const ListCells&)>& entry) {
    ListCells cells;
    int shown = 0;
    // The limit counts players shown, not places: with a limit of 10 and 3 passed over, 13 places
    // are read.
    for (int place = 0; place < ranked && shown < limit; ++place) {
        const std::uint16_t number = SortIndex[std::size_t(place)];
        const PlayerStructure& player = PlayerTable[number];
        // The rates are read only for rate lists, so the other lists may come with an empty
        // vector.
        const float rate = IsRateList(list) ? rates[number] : 0.0f;
        if (EndsRankedList(list, player, rate, inBox)) {
            break;
        }
        if (PassesOverPlayer(list, player)) {
            continue;
        }
        RankedEntryCells(list, player, rate, cells);
        // The callback gets a reference to cells that the next player overwrites, so it has to
        // copy whatever it keeps.
        entry(cells);
        ++shown;
    }
}
