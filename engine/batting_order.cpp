// The computer captain's batting: the openers, the next batsman and the night-watchman.
#include "engine/batting_order.h"

#include "data/innings_record.h"
#include "data/state.h"
#include "engine/clock_time.h"
#include "engine/state.h"
#include "engine/test_access.h"

namespace {

// Decides who bats next from each batsman's howOut in the current innings. Starting the innings
// marks positions 0 and 1 as not out, which keeps them from being chosen again. Later choices try
// a night-watchman first and otherwise take the lowest position that has not batted.
constexpr int kNumberTen = 9; // XI positions
constexpr int kNumberEleven = 10;

bool HasBatted(int position) {
    return CurrentInnings->batsmen[position].howOut != kDidNotBat;
}

// Late in a day that is not the last, a tail-ender goes in to shield the batsmen to come.
int NightWatchman() {
    // Clock times are hour-and-minute numbers, so taking off 65 goes back 25 minutes: 1800 becomes
    // 1735. From 1830 it leaves 1765, whose minutes must be carried to read 1805.
    const int lastTwentyFive = CarryClock(SessionTimes.stumps - 65);
    const int oversLeft = Options.oversPerDay - Current.oversToday;
    const int wickets = CurrentInnings->wickets;
    const bool late = Current.timeOfDay > lastTwentyFive && oversLeft < 8 &&
                      Current.day < Options.testDays &&
                      (wickets <= 4 || (wickets == 5 && HasBatted(kNumberTen)));
    if (!late) {
        return -1;
    }
    if (!HasBatted(kNumberTen)) {
        return kNumberTen;
    }
    const bool lastBallsOfDay = oversLeft == 1 && Current.legalBalls >= 5;
    if (oversLeft <= 2 && !HasBatted(kNumberEleven) && !lastBallsOfDay) {
        return kNumberEleven;
    }
    return -1;
}

} // namespace

void StartBattingInnings() {
    const int side = BattingSide();
    for (int position = 0; position < 2; ++position) {
        CurrentInnings->batsmen[position].howOut = kNotOut;
        CurrentInnings->battingOrder[position] = std::int16_t(position);
        Current.battingAggression[position] = 0;
    }
    Current.striker = 0;
    Current.nonStriker = 1;
    Current.teamAggression[side] = 0;
    // The league's entered values replace the zeros set above, for both openers and the team.
    if (IsPlayByMailLeague()) {
        for (int position = 0; position < 2; ++position) {
            Current.battingAggression[position] =
                CurrentTest->enteredBattingAggression[position][side];
        }
        Current.teamAggression[side] = CurrentTest->teamBattingAggression[side];
    }
}

void ChooseNextBatsman() {
    int next = NightWatchman();
    // A night-watchman already chosen skips the scan. When everyone has batted, next stays -1 and
    // the striker is left unchanged.
    for (int position = 0; next < 0 && position <= kNumberEleven; ++position) {
        if (!HasBatted(position)) {
            next = position;
        }
    }
    if (next >= 0) {
        Current.striker = std::uint16_t(next);
    }
}
