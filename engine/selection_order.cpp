// The orders the team choice puts squad slots and XI places in.
#include "engine/selection_order.h"

#include <algorithm>

namespace {

// One pass of exchanges of neighbours, equal merits exchanged too. The slot carried along is the
// first of the lowest merits met so far: it moves past every slot of equal or higher merit. True
// when some slot met one of higher merit, so the merits were not yet in order.
bool ExchangeNeighbours(int* order, const int* merit, int count) {
    int carried = order[0];
    int carriedMerit = merit[carried];
    bool unordered = false;
    for (int j = 0; j + 1 < count; ++j) {
        const int next = order[j + 1];
        const int nextMerit = merit[next];
        const bool movesOn = carriedMerit <= nextMerit;
        unordered |= carriedMerit < nextMerit;
        order[j] = movesOn ? next : carried;
        carried = movesOn ? carried : next;
        carriedMerit = movesOn ? carriedMerit : nextMerit;
    }
    order[count - 1] = carried;
    return unordered;
}

// With the merits in order, each pass moves the first slot of every run of equal merits to the
// run's end: passes such passes at once.
void RotateEqualRuns(int* order, const int* merit, int count, int passes) {
    for (int first = 0; first < count;) {
        int end = first + 1;
        while (end < count && merit[order[end]] == merit[order[first]]) {
            ++end;
        }
        std::rotate(order + first, order + first + passes % (end - first), order + end);
        first = end;
    }
}

} // namespace

void SortByKey(int* items, std::int64_t* keys, int count) {
    for (int i = 1; i < count; ++i) {
        const int item = items[i];
        const std::int64_t key = keys[i];
        int j = i;
        if (key < keys[0]) {
            for (; j > 0; --j) {
                items[j] = items[j - 1];
                keys[j] = keys[j - 1];
            }
        } else {
            // The first key is not above this one, so the walk stops by then without a bound.
            for (; keys[j - 1] > key; --j) {
                items[j] = items[j - 1];
                keys[j] = keys[j - 1];
            }
        }
        items[j] = item;
        keys[j] = key;
    }
}

void OrderByMeritExchangingEquals(int* order, const int* merit, int count) {
    if (count < 2) {
        return;
    }
    for (int pass = 0; pass < count; ++pass) {
        if (!ExchangeNeighbours(order, merit, count)) {
            RotateEqualRuns(order, merit, count, count - pass - 1);
            return;
        }
    }
}
