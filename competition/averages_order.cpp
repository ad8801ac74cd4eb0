// The order of a squad's players in the averages lists, built in SortIndex.
#include "competition/averages_order.h"

#include <cstdint>
#include <utility>

#include "competition/sort_index.h"
#include "competition/state.h"

namespace {

// Whether the player with the first average keeps his place ahead of the one with the second.
using StaysAhead = bool (*)(float ahead, float behind);
using AverageOf = float (*)(const PlayerStats* stats);

// SortIndex ends up holding slot numbers, while the averages stay in an array by slot, so an
// exchange moves just the index and each comparison looks its averages up through it. The source
// is read once per slot, before the sorting starts.
int Order(const AveragesSource& source, AverageOf averageOf, StaysAhead staysAhead) {
    // ListedSlotCount gives 0 without a squad and at most kSquadPlayerSlots, so the local array
    // has room for the slots read.
    const int count = ListedSlotCount(source);
    SizeSortIndex(std::size_t(count));
    float averages[kSquadPlayerSlots];
    for (int slot = 0; slot < count; ++slot) {
        SortIndex[std::size_t(slot)] = std::uint16_t(slot);
        averages[slot] = averageOf(SlotStats(source, slot));
    }
    // The passes run their full number, as stopping early would change ties. With averages 40, 50,
    // 40 and Greater, the slots go from 0 1 2 to 1 2 0, then 1 0 2, then 1 2 0, so slot 2 finishes
    // ahead of slot 0.
    for (int pass = 0; pass < count; ++pass) {
        for (int place = 0; place + 1 < count; ++place) {
            std::uint16_t& upper = SortIndex[std::size_t(place)];
            std::uint16_t& lower = SortIndex[std::size_t(place) + 1];
            if (!staysAhead(averages[upper], averages[lower])) {
                std::swap(upper, lower);
            }
        }
    }
    return count;
}

bool Greater(float ahead, float behind) {
    return ahead > behind;
}

bool Less(float ahead, float behind) {
    return ahead < behind;
}

} // namespace

int OrderByBattingAverage(const AveragesSource& source) {
    return Order(
        source,
        [](const PlayerStats* stats) {
            return stats != nullptr ? float(stats->batting.average) : kNoBattingAverage;
        },
        Greater);
}

// A low bowling average is the better one, hence Less here where the other two orders take
// Greater.
int OrderByBowlingAverage(const AveragesSource& source) {
    return Order(
        source,
        [](const PlayerStats* stats) {
            return stats != nullptr ? float(stats->bowling.average) : kNoBowlingAverage;
        },
        Less);
}

int OrderByPointsAverage(const AveragesSource& source) {
    return Order(
        source,
        [](const PlayerStats* stats) {
            return stats != nullptr ? float(stats->points.averagePoints) : kNoPointsAverage;
        },
        Greater);
}
