// The working record of a side's team choice and the steps its pick and its check share.
#include "engine/team_selection.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "data/state.h"
#include "engine/condition_modifiers.h"
#include "engine/selection_order.h"

namespace {

// Builds one side's choice in a TeamSelection record that is passed from step to step.
// BeginTeamSelection has to come first, since it looks up the player pointers the other steps
// read, and RateSquadSkills has to run before OrderBattingXI, which separates equal positions by
// its merits. PickForPlace marks each slot it places so that FirstUnpicked passes over it. The
// Test is untouched until StoreComputerTeam copies the XI there.
int FirstUnpicked(const TeamSelection& selection, bool fitOnly) {
    for (int i = 0; i < selection.playerCount; ++i) {
        const int slot = selection.battingOrder[i];
        if (!selection.picked[slot] && !(fitOnly && IsInjured(SelectionPlayer(selection, slot)))) {
            return slot;
        }
    }
    return -1;
}

} // namespace

int RatingPitch() {
    // A pitch of 300 is judged as 500, while 600 would give 800 and is held at 749.
    return std::min(Current.pitch + 200, 749);
}

TeamSelection BeginTeamSelection(int side) {
    TeamSelection selection{};
    selection.side = side;
    selection.squad = CurrentSeries.squad[side];
    selection.playerCount = std::min<int>(SquadTable[selection.squad].playerCount, kSelectionSlots);
    const bool hardSurface = Current.pitch + Current.bounce >= 375;
    selection.batsmenWanted = hardSurface ? 4 : 3;
    // Either way eight places are asked for, 4 + 4 or 3 + 5, which leaves three of the eleven
    // open.
    selection.bowlersWanted = hardSurface ? 4 : 5;
    for (int slot = 0; slot < kSelectionSlots; ++slot) {
        selection.battingOrder[slot] = slot;
        selection.bowlingOrder[slot] = slot;
    }
    // The zeroed record would name squad slot 0 in every place, so empty places have to be set to
    // -1.
    std::fill(std::begin(selection.xi), std::end(selection.xi), -1);
    const SquadStructure& squad = SquadTable[selection.squad];
    // Slots past playerCount keep a null pointer, and SelectionPlayer dereferences without a test,
    // so later steps must stay below the count.
    for (int slot = 0; slot < selection.playerCount; ++slot) {
        selection.players[slot] = &PlayerTable[squad.players[slot]];
    }
    return selection;
}

bool IsInjured(const PlayerStructure& player) {
    return player.injuryTests != 0;
}

bool IsKeeperType(const PlayerStructure& player) {
    return player.bowlingType == -1 || player.fieldingType == 16;
}

void PickForPlace(TeamSelection& selection, int place, int slot) {
    selection.xi[place] = slot;
    selection.picked[slot] = true;
}

void FillEmptyPlaces(TeamSelection& selection) {
    for (int place = 0; place < kXIPlaces; ++place) {
        if (selection.xi[place] >= 0) {
            continue;
        }
        int slot = FirstUnpicked(selection, true);
        if (slot < 0) {
            slot = FirstUnpicked(selection, false);
        }
        // A squad with fewer than eleven players runs out here, and the places left stay -1.
        if (slot < 0) {
            return;
        }
        PickForPlace(selection, place, slot);
    }
}

void RateSquadSkills(TeamSelection& selection) {
    const int pitch = RatingPitch();
    for (int slot = 0; slot < selection.playerCount; ++slot) {
        const PlayerStructure& player = SelectionPlayer(selection, slot);
        selection.battingMerit[slot] = player.battingSkill;
        selection.bowlingMerit[slot] =
            player.bowlingSkill + 3 * PitchModifierForBowlingType(player.bowlingType, pitch);
    }
}

void OrderBattingXI(TeamSelection& selection) {
    // The lower batting position first, then the higher merit; empty places last.
    std::int64_t keys[kXIPlaces];
    for (int place = 0; place < kXIPlaces; ++place) {
        const int slot = selection.xi[place];
        // At the same position a merit of 600 gives a smaller key than 500 and so bats earlier.
        // Merits must differ by less than kMeritSpan, or they would outweigh the batting position.
        keys[place] = slot < 0 ? std::numeric_limits<std::int64_t>::max()
                               : SelectionPlayer(selection, slot).battingPosition * kMeritSpan -
                                     selection.battingMerit[slot];
    }
    SortByKey(selection.xi, keys, kXIPlaces);
}

void StoreComputerTeam(const TeamSelection& selection) {
    for (int place = 0; place < kXIPlaces; ++place) {
        CurrentTest->xi[place][selection.side] = std::int16_t(selection.xi[place]);
    }
}
