// The texts a box painted on the headless back end, found by where they stand.
#pragma once

#include <string>
#include <vector>

#include "platform/drawing.h"

struct PaintedText {
    platform::TextAlignment alignment = platform::TextAlignment::Left;
    int x = 0;
    int y = 0;
    std::string text;
    friend bool operator==(const PaintedText&, const PaintedText&) = default;
};

// Every text drawn on the window so far, in the order drawn.
std::vector<PaintedText> PaintedTexts(platform::WindowId window);

// The texts drawn at that top edge, in the order drawn.
std::vector<PaintedText> PaintedRow(platform::WindowId window, int y);

void PrintTo(const PaintedText& text, std::ostream* out);
