// Sizing the shared sort order.
#pragma once

#include <cstddef>

// Makes SortIndex hold an entry for every player slot of the tables and at least the entries
// asked. It only ever grows, so an order a list holds stays where it is.
void SizeSortIndex(std::size_t entries);
