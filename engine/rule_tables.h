// Tables of a rule's results, worked out at compile time, to be read in place of the rule.
#pragma once

#include <array>
#include <cstddef>

// A rule's results for the arguments 0 to n - 1.
template <typename Value, int n, typename Rule> constexpr std::array<Value, n> Tabled(Rule rule) {
    std::array<Value, n> results{};
    for (int argument = 0; argument < n; ++argument) {
        results[std::size_t(argument)] = Value(rule(argument));
    }
    return results;
}
