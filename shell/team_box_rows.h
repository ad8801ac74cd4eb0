// What the two boxes in which a side's XI is chosen share: the order of ticking and the painting
// of their rows.
#pragma once

#include <string>
#include <vector>

#include "data/squad_record.h"
#include "engine/text_grid.h"
#include "platform/drawing.h"
#include "platform/types.h"

// A pick number per squad slot (0 not picked, else the order of ticking) and how many are
// picked.
struct PickOrder {
    int number[kSquadPlayerSlots] = {};
    int count = 0;

    void clear();
    void tick(int slot) { number[slot] = ++count; }
    // Takes the slot's tick back, the numbers above it closing up; the slots renumbered.
    std::vector<int> untick(int slot, int shownSlots);
    // Numbers the side's XI of the Test in play in its batting order.
    void numberXI(int side, int shownSlots);
};

// Draws a box's rows on its grid over the dialog's face, in the font given.
class TeamRowPainter {
  public:
    TeamRowPainter(platform::WindowId box, const TextGrid& grid, const platform::Font* font);

    void text(platform::TextAlignment alignment, int cell, int row, const std::string& text);
    // Clears a row to the dialog's face before it is drawn again.
    void clear(int row);

  private:
    platform::WindowId box_;
    TextGrid grid_;
    platform::DrawingContext context_;
};
