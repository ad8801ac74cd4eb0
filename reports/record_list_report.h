// Writing a record list into the current output, framed as its channel frames it: the text
// report or the HTML page.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "competition/fixed_list_cells.h"
#include "competition/list_cells.h"
#include "competition/ranked_lists.h"

// What a channel writes around a list: its title, before each block of heads and entries (the
// stands have a block with a heading for each wicket, the other lists one without), and after
// each block (null for nothing).
struct ListFrame {
    void (*title)(std::string_view title);
    void (*beginBlock)(std::string_view heading);
    void (*endBlock)();
};

// A fixed list from the rows of the table given: each block's entries from row 0 until the row
// count or the first empty entry.
void WriteFixedList(FixedList list, const RecordsStructure* table, std::int16_t rows,
                    std::string_view title, const ListLayout& layout, const ListFrame& frame);

// The entries of a ranked list as it stands now, ranked afresh under the sorting cursor: the
// players it shows among its first limit ranked entries, until it ends (the batting average list
// also at the first batsman never out when asked). A rate list uses the rates
// RateArray holds when the rate-data flag is 0 and it holds a rate for every player; else it works
// them out in a block of its own, and gives nothing, returning false, when that block cannot be
// had.
bool RankedListEntries(RankedList list, std::int32_t rateDataFlag, bool endAtNeverOut, int limit,
                       std::vector<ListCells>& entries);

// A ranked list, ranked afresh under the sorting cursor, moved left by the shift, with heads
// worded in their own way when the span given holds any. A rate list uses the rates RateArray holds
// when the rate-data flag is 0 and it holds a rate for every player; else it works them out in a
// block of its own, and writes nothing when that block cannot be had.
void WriteRankedList(RankedList list, std::int32_t rateDataFlag, std::string_view title,
                     const ListLayout& layout, int shift, std::span<const ListPlacement> ownHeads,
                     const ListFrame& frame);
