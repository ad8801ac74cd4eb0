// How the text reports and HTML pages lay out each record list: its title and its columns.
#pragma once

#include <span>

#include "competition/fixed_list_cells.h"
#include "competition/list_cells.h"
#include "competition/ranked_lists.h"

struct FixedListReport {
    const char* title;
    ListLayout text;
    ListLayout html;
};

// A ranked list's page is its text report moved a number of columns to the left; one list's page
// words its heads in its own way, at the same columns.
struct RankedListReport {
    const char* title;
    ListLayout text;
    int htmlShift;
    std::span<const ListPlacement> htmlHeads;
};

const FixedListReport& FixedListReportOf(FixedList list);
const RankedListReport& RankedListReportOf(RankedList list);
