// A box's face divided into character cells across and text rows down.
#include "engine/text_grid.h"

#include "platform/controls.h"
#include "platform/dialog_placement.h"
#include "platform/dialogs.h"
#include "platform/drawing.h"
#include "platform/windows.h"

TextGrid GridOfBox(platform::WindowId box, int cells) {
    const int width = platform::ClientSize(box).width;
    const platform::TextMetrics font = platform::DrawingContext(platform::MainWindow()).metrics();
    return {width / cells, width % cells / 2, font.height + font.externalLeading};
}

void ShowPaintedBox(platform::WindowId box, const platform::Message& message, TextGrid& grid,
                    int cells, int okButton, void (*paint)(platform::WindowId)) {
    switch (message.number) {
    case platform::kInitDialogMessage:
        grid = GridOfBox(box, cells);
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
