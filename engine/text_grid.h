// A box's face divided into character cells across and text rows down, for boxes that paint
// their text in columns.
#pragma once

#include "platform/drawing.h"
#include "platform/types.h"

struct TextGrid {
    int cellWidth = 0;
    int leftMargin = 0;
    int lineHeight = 0;

    // The left edge of a cell, and the top of a text row.
    int x(int cell) const { return leftMargin + cell * cellWidth; }
    int y(int row) const { return row * lineHeight; }
};

// The box's client width split into that many cells, half the rest as the left margin; rows of
// the height of the font given, or of the main window's, with its leading.
TextGrid GridOfBox(platform::WindowId box, int cells, const platform::Font* font = nullptr);

// The procedure of a box that only shows what it paints on a grid of cells and is closed by its
// OK button: as it opens the grid is laid out for the font it paints in (none for the main
// window's), the box centred and OK focused.
void ShowPaintedBox(platform::WindowId box, const platform::Message& message, TextGrid& grid,
                    int cells, int okButton, void (*paint)(platform::WindowId),
                    const platform::Font* font = nullptr);
