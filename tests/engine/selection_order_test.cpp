// The team choice's orders against the plain passes of exchanges they stand for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <utility>
#include <vector>

#include "engine/selection_order.h"

namespace {

// The order as the computer's pick always made it: as many passes as slots, each exchanging
// neighbours whose merit is not above the next one's, stopping after a pass that exchanged none.
std::vector<int> PassesOfExchanges(const std::vector<int>& merit) {
    const int count = int(merit.size());
    std::vector<int> order(merit.size());
    std::iota(order.begin(), order.end(), 0);
    for (int pass = 0; pass < count; ++pass) {
        bool exchanged = false;
        for (int j = 0; j + 1 < count; ++j) {
            if (merit[order[j]] <= merit[order[j + 1]]) {
                std::swap(order[j], order[j + 1]);
                exchanged = true;
            }
        }
        if (!exchanged) {
            break;
        }
    }
    return order;
}

std::vector<int> OrderedByMerit(const std::vector<int>& merit) {
    std::vector<int> order(merit.size());
    std::iota(order.begin(), order.end(), 0);
    OrderByMeritExchangingEquals(order.data(), merit.data(), int(merit.size()));
    return order;
}

// Every squad of up to eight slots with merits of three values: runs of equals of every length,
// in and out of order, at the ends and in the middle.
TEST(SelectionOrder, EqualMeritsEndAsThePassesOfExchangesLeaveThem) {
    for (int count = 0; count <= 8; ++count) {
        int squads = 1;
        for (int i = 0; i < count; ++i) {
            squads *= 3;
        }
        for (int code = 0; code < squads; ++code) {
            std::vector<int> merit;
            for (int i = 0, rest = code; i < count; ++i, rest /= 3) {
                merit.push_back(rest % 3 - 1);
            }
            ASSERT_EQ(OrderedByMerit(merit), PassesOfExchanges(merit)) << "squad " << code;
        }
    }
}

// Full squads of thirty slots, with few distinct merits and with many.
TEST(SelectionOrder, LargeSquadsEndAsThePassesOfExchangesLeaveThem) {
    std::mt19937 generator(5);
    for (const int values : {2, 4, 10, 300}) {
        for (int squad = 0; squad < 300; ++squad) {
            std::uniform_int_distribution<int> draw(-1, values - 2);
            std::vector<int> merit(1 + squad % 30);
            std::generate(merit.begin(), merit.end(), [&] { return draw(generator); });
            ASSERT_EQ(OrderedByMerit(merit), PassesOfExchanges(merit)) << values << " values";
        }
    }
}

TEST(SelectionOrder, SortingByKeyKeepsEqualKeysInTheirOrder) {
    std::mt19937 generator(11);
    std::uniform_int_distribution<std::int64_t> draw(-3, 3);
    for (int round = 0; round < 200; ++round) {
        const int count = round % 31;
        std::vector<std::pair<std::int64_t, int>> expected;
        std::vector<int> items;
        std::vector<std::int64_t> keys;
        for (int i = 0; i < count; ++i) {
            // The far ends of the keys too: the sinking key and a key below every other.
            const std::int64_t key = i % 7 == 6   ? INT64_MAX
                                     : i % 7 == 5 ? INT64_MIN + 1
                                                  : draw(generator) * kMeritSpan + draw(generator);
            expected.emplace_back(key, 100 + i);
            items.push_back(100 + i);
            keys.push_back(key);
        }
        std::stable_sort(expected.begin(), expected.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        SortByKey(items.data(), keys.data(), count);
        for (int i = 0; i < count; ++i) {
            ASSERT_EQ(items[i], expected[i].second) << "round " << round << ", item " << i;
            ASSERT_EQ(keys[i], expected[i].first);
        }
    }
}

} // namespace
