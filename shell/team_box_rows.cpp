// What the two boxes in which a side's XI is chosen share.
#include "shell/team_box_rows.h"

#include <algorithm>

#include "data/state.h"
#include "platform/windows.h"

namespace {

// Keeps the pick numbers of a side's squad and paints the rows that show them. Numbers run from 1
// to count without gaps, which ticking, unticking and numbering the XI all preserve.
constexpr int kXIPlaces = 11;

} // namespace

void PickOrder::clear() {
    std::fill(std::begin(number), std::end(number), 0);
    count = 0;
}

// The slot must be ticked. With four picked, unticking number 2 turns 3 into 2 and 4 into 3, and
// returns those two slots for repainting.
std::vector<int> PickOrder::untick(int slot, int shownSlots) {
    std::vector<int> renumbered;
    const int taken = number[slot];
    --count;
    for (int other = 0; other < shownSlots; ++other) {
        if (number[other] > taken) {
            --number[other];
            renumbered.push_back(other);
        }
    }
    number[slot] = 0;
    return renumbered;
}

void PickOrder::numberXI(int side, int shownSlots) {
    clear();
    for (int place = 0; place < kXIPlaces; ++place) {
        const int slot = CurrentTest->xi[place][side];
        // Skips empty, hidden and repeated places, so later players close up and count can end
        // below 11.
        if (slot >= 0 && slot < shownSlots && number[slot] == 0) {
            tick(slot);
        }
    }
}

TeamRowPainter::TeamRowPainter(platform::WindowId box, const TextGrid& grid,
                               const platform::Font* font)
    : box_(box), grid_(grid), context_(box) {
    if (font != nullptr) {
        context_.setFont(*font);
    }
    context_.setBackgroundColour(platform::kButtonFaceColour);
    context_.setOpaqueText(false);
}

void TeamRowPainter::text(platform::TextAlignment alignment, int cell, int row,
                          const std::string& text) {
    context_.setAlignment(alignment);
    context_.textOut(grid_.x(cell), grid_.y(row), text);
}

void TeamRowPainter::clear(int row) {
    const int top = grid_.y(row);
    // Clears the full client width, one text line high.
    context_.fillRect({0, top, platform::ClientSize(box_).width, top + grid_.lineHeight},
                      platform::kButtonFaceColour);
}
