// The grid of a painted list (the averages, the league table) and the texts drawn on it.
#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/text_grid.h"
#include "platform/drawing.h"
#include "platform/types.h"

// The font the painted lists are drawn in: of the dialogs' own size, so a whole squad fits a box.
const platform::Font& ListFont();
platform::TextMetrics ListFontMetrics(platform::WindowId box);

// Divides the box's face into the columns given, with rows one line of the list's font apart.
TextGrid LayOutAveragesGrid(platform::WindowId box, int columns);

// The tallest a box may be: the smallest screen the Display Options offer, less a title bar.
inline constexpr int kTallestBox = 450;

// The font and grid of a list whose rows the box is made to fit.
struct FittedList {
    platform::Font font;
    TextGrid grid;
};

// Divides the face into the columns given and makes the box as tall as the rows given and the
// room under them, to which those of the buttons given that it has move: the rows in the list's
// font, or in a smaller one where so many rows would make the box taller than kTallestBox.
FittedList FitListToRows(platform::WindowId box, int columns, int rows, int footRoom,
                         std::initializer_list<int> buttons);

// Draws on the face of a box in the list's font or the one given, over the dialog's own colour.
class AveragesPainter {
  public:
    AveragesPainter(platform::WindowId box, const TextGrid& grid,
                    const platform::Font& font = ListFont());

    // A text starting at a column, ending at one or centred on one (or between two), with the
    // top of the text at a line.
    void left(std::string_view text, int column, int line);
    void right(std::string_view text, int column, int line);
    void centre(std::string_view text, float column, int line);
    // The width of a text in the painter's font.
    int width(std::string_view text) const;

  private:
    void draw(std::string_view text, int x, int line, platform::TextAlignment alignment);

    platform::DrawingContext context_;
    TextGrid grid_;
};
