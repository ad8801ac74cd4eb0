// The grid of a painted averages list: the box's width in equal character columns, rows one line
// apart, and the texts drawn on it.
#pragma once

#include <string_view>

#include "platform/drawing.h"
#include "platform/types.h"

struct AveragesGrid {
    int cellWidth = 0;
    int leftMargin = 0; // half of what the columns leave over
    int lineHeight = 0;
};

// Divides the box's face into the columns given, the line height that of the list's font.
AveragesGrid LayOutAveragesGrid(platform::WindowId box, int columns);

// Draws on the face of a box in the list's font, over the dialog's own colour.
class AveragesPainter {
  public:
    AveragesPainter(platform::WindowId box, const AveragesGrid& grid);

    // A text starting at a column, or ending at one, with the top of the text at a line.
    void left(std::string_view text, int column, int line);
    void right(std::string_view text, int column, int line);

  private:
    void draw(std::string_view text, int column, int line, platform::TextAlignment alignment);

    platform::DrawingContext context_;
    AveragesGrid grid_;
};
