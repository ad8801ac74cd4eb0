// A side's keeper and bowler list: the computer captain's bowling order and its counts.
#include "engine/bowler_list.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "data/none.h"
#include "data/series_record.h"
#include "data/state.h"
#include "engine/replay_values.h"
#include "platform/message_box.h"

namespace {

constexpr int kMainRole = 64;
constexpr int kSupportRole = 16;
constexpr int kVeryOccasionalRole = 4;

// The XI places of the list, with the keeper and what else never bowls.
struct ListOrder {
    const TeamSelection& selection;
    int keeper; // XI place

    const PlayerStructure* PlayerAt(int place) const {
        const int slot = selection.xi[place];
        return slot < 0 ? nullptr : &SelectionPlayer(selection, slot);
    }
    int Merit(int place) const { return selection.bowlingMerit[selection.xi[place]]; }
    // Goes to the end of the list whatever its merit.
    bool SinksByMerit(int place) const { return place == keeper || PlayerAt(place) == nullptr; }
    bool SinksByRole(int place) const {
        return SinksByMerit(place) || IsKeeperType(*PlayerAt(place));
    }
    bool BowlsAfterByMerit(int place, int next) const {
        if (SinksByMerit(next)) {
            return false;
        }
        return SinksByMerit(place) || Merit(place) < Merit(next);
    }
    // By bowling role, then bowling type (fast first), then bowling merit.
    bool BowlsAfterByRole(int place, int next) const {
        if (SinksByRole(next)) {
            return false;
        }
        if (SinksByRole(place)) {
            return true;
        }
        const PlayerStructure& player = *PlayerAt(place);
        const PlayerStructure& other = *PlayerAt(next);
        if (player.bowlingRole != other.bowlingRole) {
            return player.bowlingRole < other.bowlingRole;
        }
        if (player.bowlingType != other.bowlingType) {
            return player.bowlingType < other.bowlingType;
        }
        return Merit(place) < Merit(next);
    }
};

// Exchange passes over entries first to end - 1, as many as the entries; once a pass exchanges
// nothing, so would every pass after it.
template <class After> void SortEntries(int* entries, int first, int end, After after) {
    for (int pass = first; pass < end; ++pass) {
        bool exchanged = false;
        for (int j = first; j + 1 < end; ++j) {
            if (after(entries[j], entries[j + 1])) {
                std::swap(entries[j], entries[j + 1]);
                exchanged = true;
            }
        }
        if (!exchanged) {
            return;
        }
    }
}

// The XI place holding the squad slot, or -1.
int PlaceOfSlot(const TeamSelection& selection, int slot) {
    for (int place = 0; place < kXIPlaces; ++place) {
        if (selection.xi[place] == slot) {
            return place;
        }
    }
    return -1;
}

// The candidate with the best merit as rated, else the best fielder below the main bowlers.
int ComputerKeeper(const TeamSelection& selection) {
    int keeper = -1;
    for (int place = 0; place < kXIPlaces; ++place) {
        const int slot = selection.xi[place];
        if (slot >= 0 && IsKeeperType(SelectionPlayer(selection, slot)) &&
            (keeper < 0 ||
             selection.bowlingMerit[slot] > selection.bowlingMerit[selection.xi[keeper]])) {
            keeper = place;
        }
    }
    if (keeper >= 0) {
        return keeper;
    }
    int bestSkill = -1;
    for (int place = 0; place < kXIPlaces; ++place) {
        const int slot = selection.xi[place];
        if (slot < 0) {
            continue;
        }
        const PlayerStructure& player = SelectionPlayer(selection, slot);
        if (player.bowlingRole < kMainRole && player.fieldingSkill > bestSkill) {
            bestSkill = player.fieldingSkill;
            keeper = place;
        }
    }
    return keeper < 0 ? 0 : keeper;
}

// A replay keeps the keeper of the Test that was played; the league box names him by XI place.
int ChooseKeeper(const TeamSelection& selection, BowlerListMode mode) {
    const int stored = CurrentTest->keeper[selection.side];
    if (IsReplay()) {
        const int place = PlaceOfSlot(selection, stored);
        if (place >= 0) {
            return place;
        }
    } else if (mode == BowlerListMode::kLeague && stored < kXIPlaces && selection.xi[stored] >= 0) {
        return stored;
    }
    return ComputerKeeper(selection);
}

// Whether the league's two opening bowlers are two different bowlers of the XI.
bool HasEnteredOpeners(const TeamSelection& selection, int keeper, int first, int second) {
    auto bowls = [&](int place) {
        return place < kXIPlaces && place != keeper && selection.xi[place] >= 0;
    };
    return bowls(first) && bowls(second) && first != second;
}

void MoveToEntry(int* entries, int entry, int place) {
    const int* found = std::find(entries, entries + kXIPlaces, place);
    std::swap(entries[entry], entries[found - entries]);
}

void WarnOfTooFewBowlers() {
    platform::ShowMessageBox("Not enough bowlers selected.", "Quillmont - Warning",
                             platform::MessageButtons::Ok, platform::MessageIcon::Information);
}

} // namespace

int SetUpBowlerList(TeamSelection& selection, BowlerListMode mode) {
    const int side = selection.side;
    int candidates = 0;
    for (const int slot : selection.xi) {
        candidates += slot >= 0 && IsKeeperType(SelectionPlayer(selection, slot));
    }
    const int keeper = ChooseKeeper(selection, mode);
    for (const int slot : selection.xi) {
        if (slot >= 0 && IsKeeperType(SelectionPlayer(selection, slot))) {
            selection.bowlingMerit[slot] = -1;
        }
    }
    if (selection.xi[keeper] >= 0) {
        selection.bowlingMerit[selection.xi[keeper]] = -1;
    }
    CurrentTest->keeper[side] = std::uint16_t(selection.xi[keeper]);

    const ListOrder order{selection, keeper};
    int entries[kXIPlaces];
    for (int place = 0; place < kXIPlaces; ++place) {
        entries[place] = place;
    }
    const int firstOpener = CurrentTest->firstOpeningBowler[side];
    const int secondOpener = CurrentTest->secondOpeningBowler[side];
    const bool entered = mode == BowlerListMode::kLeague &&
                         HasEnteredOpeners(selection, keeper, firstOpener, secondOpener);
    const int sorted = entered ? 2 : 0;
    if (entered) {
        MoveToEntry(entries, 0, firstOpener);
        MoveToEntry(entries, 1, secondOpener);
    }
    SortEntries(entries, sorted, kXIPlaces,
                [&](int place, int next) { return order.BowlsAfterByMerit(place, next); });

    int mainBowlers = 0;
    int supportBowlers = 0;
    int anyBowlers = 0;
    for (int place = 0; place < kXIPlaces; ++place) {
        const PlayerStructure* player = order.PlayerAt(place);
        if (place == keeper || player == nullptr) {
            continue;
        }
        mainBowlers += player->bowlingRole >= kMainRole;
        supportBowlers += player->bowlingRole >= kSupportRole;
        anyBowlers += player->bowlingRole >= kVeryOccasionalRole;
    }
    const int wanted = selection.bowlersWanted;
    const int frontLine = mainBowlers < wanted ? std::min(wanted, 4) : mainBowlers;
    int rotation = supportBowlers;
    if (supportBowlers < wanted) {
        rotation = anyBowlers;
    }
    if (anyBowlers < wanted) {
        if (anyBowlers < 4 && CurrentSeries.sideControl[side] == kHumanCaptain) {
            WarnOfTooFewBowlers();
        }
        anyBowlers = std::max(anyBowlers, 4);
        rotation = anyBowlers;
    }
    rotation = std::max(rotation, frontLine);
    const int length = anyBowlers;
    SortEntries(entries, sorted, length,
                [&](int place, int next) { return order.BowlsAfterByRole(place, next); });

    for (int entry = 0; entry < kXIPlaces; ++entry) {
        const bool listed = entry < length && order.PlayerAt(entries[entry]) != nullptr;
        Current.bowlerList[entry][side] = listed ? std::uint16_t(entries[entry]) : kNone16;
    }
    Current.frontLineBowlers[side] = std::uint16_t(frontLine);
    Current.rotationBowlers[side] = std::uint16_t(rotation);
    return std::max(candidates, 1);
}
