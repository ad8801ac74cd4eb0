// How each record-list box lays out its list: its template, the character cells its face is
// divided into, and its columns.
#pragma once

#include "competition/fixed_list_cells.h"
#include "competition/list_cells.h"
#include "competition/ranked_lists.h"

struct RecordListBoxLook {
    const char* templateName;
    int cells;
    ListLayout layout;
};

const RecordListBoxLook& FixedListBoxLook(FixedList list);
const RecordListBoxLook& RankedListBoxLook(RankedList list);
