// The orders the team choice puts squad slots and XI places in.
#pragma once

#include <cstdint>

// More than any two int merits differ by: a key of value * kMeritSpan + merit orders by the value
// first.
inline constexpr std::int64_t kMeritSpan = std::int64_t{1} << 32;

// Sorts count items by their keys, lowest first, keeping items of equal keys in their order;
// keys[i] is the key of items[i], and the two are sorted together.
void SortByKey(int* items, std::int64_t* keys, int count);

// Orders count squad slots by merit, highest first, as count passes of exchanges of neighbours
// leave them when neighbours of equal merit are exchanged too.
void OrderByMeritExchangingEquals(int* order, const int* merit, int count);
