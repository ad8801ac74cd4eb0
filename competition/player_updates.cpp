// What a finished Test does to its players: performance points, morale and ratings.
#include "competition/player_updates.h"

#include <algorithm>
#include <cstdint>

#include "data/none.h"
#include "data/state.h"
#include "data/tables.h"

namespace {

// The weights are the double constants taken into extended precision, so that ten fielding
// points make 6.99999... and give 6, as the points tables expect.
constexpr long double kBattingWeight = static_cast<long double>(1.1);
constexpr long double kBowlingWeight = static_cast<long double>(1.1);
// The fraction just below 7 is kept only where long double is wider than double; in plain double
// arithmetic ten times 0.7 rounds to 7.
constexpr long double kFieldingWeight = static_cast<long double>(0.7);

// The conversion to int truncates toward zero.
int Truncated(long double value) {
    return int(value);
}

int BattingFigure(int points) {
    return std::int16_t(Truncated(points * kBattingWeight));
}
int BowlingFigure(int points) {
    return Truncated(points * kBowlingWeight);
}
int FieldingFigure(int points) {
    return Truncated(points * kFieldingWeight);
}

// How quickly a rating comes to count in full: after n Tests it is held at n * step + 40 percent,
// until n reaches tests.
struct RatingWindow {
    int tests; // W
    int step;  // K
};

// Both pairs reach 100 percent at the end of their window, 6 * 10 + 40 and 20 * 3 + 40. A new pair
// has to keep tests * step at 60, or full ratings would be scaled too.
RatingWindow WindowOfLeague() {
    return CurrentLeague.kind == kPlayByMailLeague ? RatingWindow{6, 10} : RatingWindow{20, 3};
}

void AddPoints(PointsStats& block, int points) {
    block.points += points;
    if (block.bestPoints < points) {
        block.bestPoints = std::int16_t(points);
    }
    // A Tests count of 0 is taken as 1 to avoid dividing by zero. The count must already include
    // this Test, or the average comes out too high.
    const int tests = std::max<int>(block.tests, 1);
    block.averagePoints = float(block.points) / float(tests);
}

// Each upper bound belongs to the next band: 199 points cost 2, 200 cost 1, and 400 to 599 change
// nothing.
int MoraleChangeOfPoints(int points) {
    if (points <= 0) {
        return -3;
    }
    if (points < 200) {
        return -2;
    }
    if (points < 400) {
        return -1;
    }
    if (points < 600) {
        return 0;
    }
    if (points < 1000) {
        return 1;
    }
    return points < 2000 ? 2 : 3;
}

// A win adds 1 and a defeat takes 1; without a winner only the points count.
void MoveMorale(PlayerStructure& player, int side, int points) {
    int morale = player.morale;
    if (!IsNone16(CurrentTest->winner)) {
        morale += CurrentTest->winner == side ? 1 : -1;
    }
    morale += MoraleChangeOfPoints(points);
    // Clamped once, after both changes: morale 6 with a win and 150 points is 6 + 1 - 2 = 5, where
    // clamping after the win would give 4.
    player.morale = std::int8_t(std::clamp(morale, 0, 6));
}

// The rating as the mean Test figure over the window, scaled down while the player has played
// fewer Tests than the window holds.
std::int16_t UpdatedRating(std::int16_t stored, int tests, int figure, RatingWindow window) {
    // Integer division throughout, so the order of the steps matters. With window {6, 10}, stored
    // 300, 3 Tests and figure 500: restored is 304, unscaled by 60 percent 506, the new mean (2 *
    // 506 + 500) / 3 = 504, and at 70 percent the result is 352.
    const int restored = stored * 200 / 197;
    // At least 1, which keeps the division below valid. In a first Test the old rating has weight
    // 0, so a figure of 400 gives 200 in a play-by-mail league and 172 in any other.
    const int n = std::max(1, std::min(tests, window.tests));
    // Takes off the scale for n - 1 Tests, the one the last update put on, before the new figure
    // is averaged in.
    int mean = n < window.tests ? restored * 100 / ((n - 1) * window.step + 40) : restored;
    mean = ((n - 1) * mean + figure) / n;
    return std::int16_t(mean * (n * window.step + 40) / 100);
}

void UpdateRatings(PlayerStructure& player, int battingFigure, int bowlingFigure,
                   int fieldingFigure) {
    const RatingWindow window = WindowOfLeague();
    const PlayerStats& career = player.career;
    player.battingRating =
        UpdatedRating(player.battingRating, career.batting.tests, battingFigure, window);
    // Compared after the update, so that a new peak is caught at once; the same goes for the other
    // two ratings.
    player.highestBattingRating = std::max(player.highestBattingRating, player.battingRating);
    player.bowlingRating =
        UpdatedRating(player.bowlingRating, career.bowling.tests, bowlingFigure, window);
    player.highestBowlingRating = std::max(player.highestBowlingRating, player.bowlingRating);
    player.fieldingRating =
        UpdatedRating(player.fieldingRating, career.fielding.tests, fieldingFigure, window);
    player.highestFieldingRating = std::max(player.highestFieldingRating, player.fieldingRating);
}

// The player at an XI position of a side, with his squad slot; null when the XI or the squad
// names no player of the tables.
PlayerStructure* XIPlayerOf(int side, int position, int& slot) {
    slot = CurrentTest->xi[position][side];
    const std::uint16_t squadIndex = std::uint16_t(CurrentSeries.squad[side]);
    // The slot is checked before it indexes the squad's players. Squad and player numbers are
    // compared unsigned, so a negative one becomes large and fails the single upper bound; the
    // spare entries behind each table are allowed.
    if (slot < 0 || slot >= kSquadPlayerSlots || SquadTable == nullptr ||
        squadIndex >= TableCounts.squads + kSpareSquadSlots) {
        return nullptr;
    }
    const std::uint16_t player = std::uint16_t(SquadTable[squadIndex].players[slot]);
    return player < TableCounts.players + kSparePlayerSlots ? &PlayerTable[player] : nullptr;
}

} // namespace

int PerformancePoints(int battingPoints, int bowlingPoints, int fieldingPoints) {
    // Batting is truncated by itself, while bowling and fielding keep their fractions until the
    // end: 5, 8 and 9 points give 5 + 8.8 + 6.3 = 20.1, so 20, where truncating all three would
    // give 19.
    const long double sum = BattingFigure(battingPoints) + bowlingPoints * kBowlingWeight +
                            fieldingPoints * kFieldingWeight;
    return Truncated(sum);
}

void UpdatePlayersAfterTest() {
    if (CurrentTest == nullptr || PlayerTable == nullptr) {
        return;
    }
    // The loop below sets the batting side of the current innings to each side in turn, so the
    // real one is kept here and put back at the end.
    const std::uint16_t battingSide = CurrentInnings != nullptr ? CurrentInnings->battingSide : 0;
    for (int side = 0; side < 2; ++side) {
        if (CurrentInnings != nullptr) {
            CurrentInnings->battingSide = std::uint16_t(side);
        }
        for (int position = 0; position < 11; ++position) {
            Current.striker = std::uint16_t(position);
            int slot = 0;
            PlayerStructure* player = XIPlayerOf(side, position, slot);
            if (player == nullptr) {
                continue;
            }
            const int bat = CurrentTest->battingPoints[position][side];
            const int bowl = CurrentTest->bowlingPoints[position][side];
            const int field = CurrentTest->fieldingPoints[position][side];
            const int points = PerformancePoints(bat, bowl, field);
            // The Test's points are stored by XI position but the series statistics by squad slot,
            // which is why XIPlayerOf hands back the slot too.
            AddPoints(CurrentSeries.stats[slot][side].points, points);
            AddPoints(player->career.points, points);
            MoveMorale(*player, side, points);
            // The ratings take the weighted figure of each skill, not the raw points.
            UpdateRatings(*player, BattingFigure(bat), BowlingFigure(bowl), FieldingFigure(field));
        }
    }
    if (CurrentInnings != nullptr) {
        CurrentInnings->battingSide = battingSide;
    }
}
