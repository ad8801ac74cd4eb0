// The computer's choice of a side's XI, keeper and bowlers, and the check of a picked XI.
#include "engine/team_choice.h"

#include <cstdint>

#include "data/series_record.h"
#include "data/state.h"
#include "engine/bowler_list.h"
#include "engine/condition_modifiers.h"
#include "engine/selection_order.h"
#include "engine/team_selection.h"
#include "engine/test_access.h"

namespace {

constexpr int kNewBallRole = 128;

void RateSquadForSelection(TeamSelection& selection) {
    const int pitch = RatingPitch();
    for (int slot = 0; slot < selection.playerCount; ++slot) {
        const PlayerStructure& player = SelectionPlayer(selection, slot);
        if (IsInjured(player)) {
            selection.battingMerit[slot] = -1;
            selection.bowlingMerit[slot] = -1;
            continue;
        }
        selection.battingMerit[slot] =
            player.battingSkill + player.morale + player.battingRating / 128;
        selection.bowlingMerit[slot] = player.morale + player.bowlingSkill +
                                       player.bowlingRating / 128 +
                                       2 * PitchModifierForBowlingType(player.bowlingType, pitch) +
                                       2 * GroundModifierForBowler(player);
    }
}

// Passes of exchanges as many as the squad has players; equal merits are exchanged too.
void SortByBattingMerit(TeamSelection& selection) {
    OrderByMeritExchangingEquals(selection.battingOrder, selection.battingMerit,
                                 selection.playerCount);
}

// By bowling role, then bowling merit, highest first; equals keep their order.
void SortByBowlingMerit(TeamSelection& selection) {
    std::int64_t keys[kSelectionSlots];
    for (int i = 0; i < selection.playerCount; ++i) {
        const int slot = selection.bowlingOrder[i];
        const std::int64_t role = SelectionPlayer(selection, slot).bowlingRole;
        keys[i] = -(role * kMeritSpan + selection.bowlingMerit[slot]);
    }
    SortByKey(selection.bowlingOrder, keys, selection.playerCount);
}

// The first unpicked slot of the order whose player passes the test, or -1.
template <class Test>
int FirstInOrder(const TeamSelection& selection, const int* order, Test test) {
    for (int i = 0; i < selection.playerCount; ++i) {
        const int slot = order[i];
        if (!selection.picked[slot] && test(SelectionPlayer(selection, slot))) {
            return slot;
        }
    }
    return -1;
}

bool IsFit(const PlayerStructure& player) {
    return !IsInjured(player);
}

bool IsFitBowler(const PlayerStructure& player) {
    return IsFit(player) && !IsKeeperType(player);
}

// Fills up to count places from first with the walk's players while it finds any; the number
// filled.
template <class Test>
int PickWhile(TeamSelection& selection, int first, int count, const int* order, Test test) {
    int filled = 0;
    while (filled < count) {
        const int slot = FirstInOrder(selection, order, test);
        if (slot < 0) {
            break;
        }
        PickForPlace(selection, first + filled, slot);
        ++filled;
    }
    return filled;
}

// The bowlers take the last places; the two new-ball bowlers come first when fit.
void PickBowlers(TeamSelection& selection) {
    const int first = selection.batsmenWanted == 3 ? 6 : 7;
    const int newBall =
        PickWhile(selection, first, 2, selection.bowlingOrder, [](const PlayerStructure& player) {
            return IsFitBowler(player) && player.bowlingRole == kNewBallRole;
        });
    PickWhile(selection, first + newBall, selection.bowlersWanted - newBall, selection.bowlingOrder,
              IsFitBowler);
}

// Place 0: the best fit keeper, else the best fit batsman left.
void PickWicketKeeper(TeamSelection& selection) {
    int slot = FirstInOrder(selection, selection.bowlingOrder, [](const PlayerStructure& player) {
        return IsFit(player) && IsKeeperType(player);
    });
    if (slot < 0) {
        slot = FirstInOrder(selection, selection.battingOrder, IsFit);
    }
    if (slot >= 0) {
        PickForPlace(selection, 0, slot);
    }
}

// Places 1 and 2: the best fit openers, else the best fit batsmen left.
void PickOpeners(TeamSelection& selection) {
    const int openers =
        PickWhile(selection, 1, 2, selection.battingOrder, [](const PlayerStructure& player) {
            return IsFit(player) && (player.battingClass & 1) != 0;
        });
    PickWhile(selection, 1 + openers, 2 - openers, selection.battingOrder, IsFit);
}

void PickBatsmen(TeamSelection& selection) {
    PickWhile(selection, 3, selection.batsmenWanted, selection.battingOrder, IsFit);
}

// The side's stored XI, without places that name no squad slot or repeat one.
void TakeStoredXI(TeamSelection& selection) {
    for (int place = 0; place < kXIPlaces; ++place) {
        const int slot = CurrentTest->xi[place][selection.side];
        if (slot >= 0 && slot < selection.playerCount && !selection.picked[slot]) {
            PickForPlace(selection, place, slot);
        }
    }
}

} // namespace

void PickComputerTeam(int side) {
    TeamSelection selection = BeginTeamSelection(side);
    RateSquadForSelection(selection);
    SortByBattingMerit(selection);
    SortByBowlingMerit(selection);
    PickBowlers(selection);
    PickWicketKeeper(selection);
    PickOpeners(selection);
    PickBatsmen(selection);
    FillEmptyPlaces(selection);
    RateSquadSkills(selection);
    OrderBattingXI(selection);
    SetUpBowlerList(selection, BowlerListMode::kComputer);
    StoreComputerTeam(selection);
}

int CheckPickedTeam(int side, int reorder) {
    TeamSelection selection = BeginTeamSelection(side);
    TakeStoredXI(selection);
    FillEmptyPlaces(selection);
    RateSquadSkills(selection);
    if (reorder != 0) {
        OrderBattingXI(selection);
    }
    // The league's entered keeper and opening bowlers come with an XI entered in the league box,
    // which a side captained at the screen does not use.
    const bool entered = IsPlayByMailLeague() && CurrentSeries.sideControl[side] != kHumanCaptain;
    SetUpBowlerList(selection, entered ? BowlerListMode::kLeague : BowlerListMode::kComputer);
    StoreComputerTeam(selection);
    return 1;
}
