// Sizing the shared sort order.
#include "competition/sort_index.h"

#include <algorithm>

#include "competition/state.h"
#include "data/state.h"
#include "data/tables.h"

// Grows the shared sort order to the larger of the player slots, spares included, and the entries
// asked; otherwise it stays untouched.
void SizeSortIndex(std::size_t entries) {
    const std::size_t playerSlots = std::size_t(TableCounts.players) + kSparePlayerSlots;
    const std::size_t wanted = std::max(playerSlots, entries);
    if (SortIndex.size() < wanted) {
        SortIndex.resize(wanted);
    }
}
