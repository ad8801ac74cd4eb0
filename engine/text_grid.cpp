// A box's face divided into character cells across and text rows down.
#include "engine/text_grid.h"

#include "platform/controls.h"
#include "platform/dialog_placement.h"
#include "platform/dialogs.h"
#include "platform/drawing.h"
#include "platform/windows.h"

// Lays out a character grid over a box and runs the messages of a box that paints on it. The grid
// is computed once, as the box opens, and the paint function relies on it afterwards. A width of
// 803 in 80 cells gives cells of 10 and a left margin of 3 / 2 = 1; cells must not be 0. Text is
// measured in a context of the main window, not of the box.
TextGrid GridOfBox(platform::WindowId box, int cells, const platform::Font* font) {
    const int width = platform::ClientSize(box).width;
    platform::DrawingContext context(platform::MainWindow());
    if (font != nullptr) {
        context.setFont(*font);
    }
    const platform::TextMetrics metrics = context.metrics();
    return {width / cells, width % cells / 2, metrics.height + metrics.externalLeading};
}

void ShowPaintedBox(platform::WindowId box, const platform::Message& message, TextGrid& grid,
                    int cells, int okButton, void (*paint)(platform::WindowId),
                    const platform::Font* font) {
    switch (message.number) {
    case platform::kInitDialogMessage:
        grid = GridOfBox(box, cells, font);
        CentreDialog(box);
        platform::FocusControl(box, okButton);
        break;
    case platform::kPaintMessage:
        paint(box);
        break;
    default:
        platform::EndShowingBox(box, message, okButton);
        break;
    }
}
