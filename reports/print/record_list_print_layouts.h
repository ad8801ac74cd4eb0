// How the printed pages lay out each record list: the grid, the document's name and the columns
// of its heads and entries.
#pragma once

#include "competition/fixed_list_cells.h"
#include "competition/list_cells.h"
#include "competition/ranked_lists.h"

struct PrintedListLayout {
    int columns;
    int lines;
    const char* reportName; // the document is "Printing " and this
    ListLayout layout;
    // The series' batting and bowling lists start their entries lower and space them wider.
    bool wideEntries = false;
};

const PrintedListLayout& FixedListPrintLayout(FixedList list);
const PrintedListLayout& RankedListPrintLayout(RankedList list);
