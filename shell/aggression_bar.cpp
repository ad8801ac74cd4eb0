// The scroll bars on which an aggression (0 "Defensive" to 10 "Attacking") is set.
#include "shell/aggression_bar.h"

#include <algorithm>

#include "platform/drawing.h"
#include "platform/windows.h"

namespace {

// Holds what the aggression boxes and window share: the arithmetic of a scroll request and the
// painting of captions above a column of bars. AggressionAfterScroll keeps no state; the caller
// passes the old value and stores the result. PaintBarCaptions asks CaptionTop for each height,
// which relies on the bars having consecutive ids from top to bottom.
constexpr int kPageStep = 5;

// The top of a caption: in the middle of the room between its bar and what stands above it.
int CaptionTop(platform::WindowId box, int firstBar, int bar, int lineHeight) {
    // The first bar measures from the top of the box, later ones from the bottom of the bar
    // before. With that bottom at 40, this bar's top at 70 and a line of 14, the caption goes to
    // 40 + 16 / 2 = 48. When the line is taller than the room, it starts right at the upper edge.
    const int above = bar == firstBar
                          ? 0
                          : platform::WindowRectangle(platform::ControlWindow(box, bar - 1)).bottom;
    const int top = platform::WindowRectangle(platform::ControlWindow(box, bar)).top;
    return above + std::max(0, top - above - lineHeight) / 2;
}

} // namespace

int AggressionAfterScroll(int value, platform::ScrollRequest request, int thumb) {
    switch (request) {
    case platform::kScrollLineLeft:
        value -= 1;
        break;
    case platform::kScrollLineRight:
        value += 1;
        break;
    case platform::kScrollPageLeft:
        value -= kPageStep;
        break;
    case platform::kScrollPageRight:
        value += kPageStep;
        break;
    case platform::kScrollThumbReleased:
        value = thumb;
        break;
    default:
        break;
    }
    // The clamp covers every request: a page right from 8 gives 13 and ends at 10.
    return std::clamp(value, 0, kMostAggressive);
}

void PaintBarCaptions(platform::WindowId box, int firstBar,
                      const std::vector<std::string>& captions) {
    platform::DrawingContext context(box);
    context.setBackgroundColour(platform::kButtonFaceColour);
    context.setAlignment(platform::TextAlignment::Centre);
    // The line height comes from the main window's font, not from the context that paints the
    // captions.
    const platform::TextMetrics font = platform::DrawingContext(platform::MainWindow()).metrics();
    const int lineHeight = font.height + font.externalLeading;
    const int centre = platform::ClientSize(box).width / 2;
    for (std::size_t i = 0; i < captions.size(); ++i) {
        const int bar = firstBar + int(i);
        context.textOut(centre, CaptionTop(box, firstBar, bar, lineHeight), captions[i]);
    }
}
