// The texts a box painted on the headless back end, found by where they stand.
#include "tests/engine/painted_texts.h"

#include <ostream>

#include "tests/support/headless.h"

// Picks the text calls for one window out of the headless back end's list of drawing and turns
// them into plain values a test can compare. A row is matched on its exact y, so a text one pixel
// lower is left out. When nothing matches, the result is an empty list.
std::vector<PaintedText> PaintedTexts(platform::WindowId window) {
    std::vector<PaintedText> texts;
    for (const auto& [target, call] : Headless().drawCalls) {
        if (target == window && call.kind == platform::DrawCall::Kind::Text) {
            texts.push_back({call.alignment, call.at.x, call.at.y, call.text});
        }
    }
    return texts;
}

std::vector<PaintedText> PaintedRow(platform::WindowId window, int y) {
    std::vector<PaintedText> row;
    for (const PaintedText& text : PaintedTexts(window)) {
        if (text.y == y) {
            row.push_back(text);
        }
    }
    return row;
}

// GoogleTest finds this through the argument's namespace when a comparison fails, so it must stay
// beside PaintedText.
void PrintTo(const PaintedText& text, std::ostream* out) {
    const char* alignment = text.alignment == platform::TextAlignment::Left    ? "left"
                            : text.alignment == platform::TextAlignment::Right ? "right"
                                                                               : "centre";
    *out << alignment << " (" << text.x << ", " << text.y << ") \"" << text.text << "\"";
}
