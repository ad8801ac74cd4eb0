// What the batting, bowling and points averages boxes share: their opening, layout and buttons.
#pragma once

#include <string_view>

#include "competition/averages_grid.h"
#include "competition/averages_source.h"
#include "platform/types.h"

// What a box shows and where its columns lie, from its opening to its end.
struct AveragesBoxState {
    AveragesSource source;
    FittedList list;
};

using AveragesBoxProcedure = void (*)(platform::WindowId box, const platform::Message& message,
                                      AveragesBoxState& state);

// Opens the box of the template over the main window for the source and returns when it closes.
void RunAveragesBox(std::string_view templateName, const AveragesSource& source,
                    AveragesBoxProcedure procedure);

// Sets the caption, divides the face into the columns given and makes the box as tall as its
// list, whose players' rows begin at the line given, with the buttons under it; the box is
// centred over the main window with the focus on OK.
void LayOutAveragesBox(platform::WindowId box, AveragesBoxState& state, int columns, int firstRow,
                       std::string_view caption);

// OK ends the box with 1 and closing it with 0. With outputs, Print prints both tables of the
// source, File and HTML write them through the Save As dialog and Mail mails them, the focus then
// back on OK.
void HandleAveragesBoxCommand(platform::WindowId box, const platform::Message& message,
                              const AveragesSource& source, bool outputs);
