// A side's keeper and bowler list: the computer captain's bowling order and its counts.
#include "engine/bowler_list.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "data/none.h"
#include "data/series_record.h"
#include "data/state.h"
#include "engine/replay_values.h"
#include "engine/selection_order.h"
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
    // Higher merit first; what sinks goes last.
    std::int64_t MeritKey(int place) const {
        return SinksByMerit(place) ? kLast : -std::int64_t{Merit(place)};
    }
    // By bowling role, then bowling type (fast first), then bowling merit, each highest first.
    std::int64_t RoleKey(int place) const {
        if (SinksByRole(place)) {
            return kLast;
        }
        const PlayerStructure& player = *PlayerAt(place);
        const std::int64_t typeAndMerit = player.bowlingType * kMeritSpan + Merit(place);
        // Types run from -128 to 127, so 256 spans of types outweigh any type and merit.
        return -(player.bowlingRole * 256 * kMeritSpan + typeAndMerit);
    }

    static constexpr std::int64_t kLast = std::numeric_limits<std::int64_t>::max();
};

// Sorts the entries from first to end by the key of their XI places; equals keep their order.
template <class Key> void SortEntries(int* entries, int first, int end, Key key) {
    std::int64_t keys[kXIPlaces];
    for (int entry = first; entry < end; ++entry) {
        keys[entry] = key(entries[entry]);
    }
    SortByKey(entries + first, keys + first, end - first);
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
    SortEntries(entries, sorted, kXIPlaces, [&](int place) { return order.MeritKey(place); });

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
    SortEntries(entries, sorted, length, [&](int place) { return order.RoleKey(place); });

    for (int entry = 0; entry < kXIPlaces; ++entry) {
        const bool listed = entry < length && order.PlayerAt(entries[entry]) != nullptr;
        Current.bowlerList[entry][side] = listed ? std::uint16_t(entries[entry]) : kNone16;
    }
    Current.frontLineBowlers[side] = std::uint16_t(frontLine);
    Current.rotationBowlers[side] = std::uint16_t(rotation);
    return std::max(candidates, 1);
}
