// Writing a record list into the current output, framed as its channel frames it.
#include "reports/record_list_report.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <vector>

#include "competition/ranked_list_cells.h"
#include "competition/state.h"
#include "data/state.h"
#include "engine/text_format.h"
#include "reports/text/line_output.h"

namespace {

// Builds one line in the shared line buffer, so the order clear, place, flush matters. The shift
// comes off the anchor column whatever the alignment: with column 40 and shift 5, left-aligned
// text is placed at 35 and right-aligned text is placed against 35.
void WriteLine(std::span<const ListPlacement> line, const ListCells& cells, int shift) {
    ClearLineBuffer();
    for (const ListPlacement& placement : line) {
        const std::string text = PlacedText(placement, cells);
        // A placement with no text is skipped, but the line is still flushed, so a line whose
        // cells are all empty still takes its turn in the output.
        if (text.empty()) {
            continue;
        }
        const int column = int(placement.column) - shift;
        switch (placement.align) {
        case ListAlign::Left:
            PutTextAt(text, column);
            break;
        case ListAlign::Right:
            PutTextRightAligned(text, column);
            break;
        case ListAlign::Centre:
            PutTextCentred(text, column);
            break;
        }
    }
    FlushLine(true);
}

// The heads come separately from the layout so that a ranked list can replace them; the line above
// them is still the layout's own.
void WriteHeads(const ListLayout& layout, std::span<const ListPlacement> heads, int shift) {
    const ListCells none{};
    if (!layout.headsAbove.empty()) {
        WriteLine(layout.headsAbove, none, shift);
    }
    WriteLine(heads, none, shift);
}

} // namespace

void WriteFixedList(FixedList list, const RecordsStructure* table, std::int16_t rows,
                    std::string_view title, const ListLayout& layout, const ListFrame& frame) {
    ClearLineBuffer();
    frame.title(title);
    const bool stands = list == FixedList::HighestPartnerships;
    // The partnerships list takes ten passes, wickets 0 to 9, and repeats the heads in each block;
    // any other list takes one pass with wicket 0.
    for (int wicket = 0; wicket < (stands ? 10 : 1); ++wicket) {
        // The heading is a temporary string that ends with this statement, so beginBlock must not
        // keep the view it is given.
        frame.beginBlock(stands ? Format("%s Wicket", WicketOrdinal(wicket)) : std::string());
        WriteHeads(layout, layout.heads, 0);
        ForEachFixedEntry(list, table, rows, wicket,
                          [&layout](const ListCells& cells) { WriteLine(layout.entry, cells, 0); });
        if (frame.endBlock != nullptr) {
            frame.endBlock();
        }
    }
}

bool RankedListEntries(RankedList list, std::int32_t rateDataFlag, bool endAtNeverOut, int limit,
                       std::vector<ListCells>& entries) {
    // A negative player count becomes 0 before the cast, since -1 as a size_t would be huge and no
    // held rates could ever satisfy the test below.
    const std::size_t players = std::size_t(TableCounts.players > 0 ? TableCounts.players : 0);
    std::vector<float> ownRates;
    const bool heldRates = rateDataFlag == 0 && RateArray.size() >= players;
    // Only a rate list that lacks held rates allocates. Any other list without them goes on with
    // ownRates empty.
    if (IsRateList(list) && !heldRates && !AllocateRates(ownRates)) {
        return false;
    }
    std::vector<float>& rates = heldRates ? RateArray : ownRates;
    const int ranked = RankListUnderSortingCursor(list, rates);
    // The limit counts ranked entries, not players shown: with 40 ranked and a limit of 10, the
    // first 10 are looked at and fewer may be added. Entries are appended, so the caller's vector
    // should start empty.
    const int taken = std::min(ranked, limit);
    ForEachListedPlayer(list, taken, rates, endAtNeverOut, taken,
                        [&entries](const ListCells& cells) { entries.push_back(cells); });
    return true;
}

void WriteRankedList(RankedList list, std::int32_t rateDataFlag, std::string_view title,
                     const ListLayout& layout, int shift, std::span<const ListPlacement> ownHeads,
                     const ListFrame& frame) {
    std::vector<ListCells> entries;
    // The entries are gathered before anything is written, so a failure leaves no title or heads
    // without a list.
    if (!RankedListEntries(list, rateDataFlag, false, std::numeric_limits<int>::max(), entries)) {
        return;
    }
    ClearLineBuffer();
    frame.title(title);
    frame.beginBlock({});
    WriteHeads(layout, ownHeads.empty() ? layout.heads : ownHeads, shift);
    for (const ListCells& cells : entries) {
        WriteLine(layout.entry, cells, shift);
    }
    if (frame.endBlock != nullptr) {
        frame.endBlock();
    }
}
