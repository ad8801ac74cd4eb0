// A printed grid's cells and fonts as a page and a grid give them, for the print tests.
#pragma once

#include "platform/drawing.h"

struct PrintGrid {
    int w, h, left, top;
    int x(int column) const { return left + column * w; }
    int y(int line) const { return top + line * h; }
    platform::Font body() const { return {h, 400, false, platform::FontFamily::Swiss}; }
    platform::Font bold() const { return {h * 8 / 7, 700, false, platform::FontFamily::Swiss}; }
    platform::Font title() const { return {h * 3 / 2, 700, false, platform::FontFamily::Swiss}; }
    platform::Font head() const { return {h * 5 / 4, 700, false, platform::FontFamily::Swiss}; }
    platform::Font footer() const {
        return {h * 5 / 4, 700, false, platform::FontFamily::Swiss, w * 4 / 5};
    }
};
