// The grid of a painted list (the averages, the league table) and the texts drawn on it.
#pragma once

#include <string_view>

#include "engine/text_grid.h"
#include "platform/drawing.h"
#include "platform/types.h"

// The font the painted lists are drawn in: of the dialogs' own size, so a whole squad fits a box.
const platform::Font& ListFont();
platform::TextMetrics ListFontMetrics(platform::WindowId box);

// Divides the box's face into the columns given, with rows one line of the list's font apart.
TextGrid LayOutAveragesGrid(platform::WindowId box, int columns);

// Draws on the face of a box in the list's font, over the dialog's own colour.
class AveragesPainter {
  public:
    AveragesPainter(platform::WindowId box, const TextGrid& grid);

    // A text starting at a column, ending at one or centred on one (or between two), with the
    // top of the text at a line.
    void left(std::string_view text, int column, int line);
    void right(std::string_view text, int column, int line);
    void centre(std::string_view text, float column, int line);

  private:
    void draw(std::string_view text, int x, int line, platform::TextAlignment alignment);

    platform::DrawingContext context_;
    TextGrid grid_;
};
