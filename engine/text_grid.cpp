// A box's face divided into character cells across and text rows down.
#include "engine/text_grid.h"

#include "platform/drawing.h"
#include "platform/windows.h"

TextGrid GridOfBox(platform::WindowId box, int cells) {
    const int width = platform::ClientSize(box).width;
    const platform::TextMetrics font = platform::DrawingContext(platform::MainWindow()).metrics();
    return {width / cells, width % cells / 2, font.height + font.externalLeading};
}
