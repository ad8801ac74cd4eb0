// Icons as the resources draw them: 32 by 32 pixels of simple shapes, painted in order.
#pragma once

#include <string>
#include <vector>

#include "platform/types.h"

namespace platform {

inline constexpr int kIconSize = 32;

struct IconShape {
    enum class Kind { FillRect, FillEllipse, Line, Text };
    Kind kind = Kind::FillRect;
    Colour colour;
    Rect box;         // rectangle, ellipse, or the box a text is centred in
    Point from;       // line
    Point to;         // line
    int penWidth = 1; // line
    std::string text; // text
    int textHeight = 0;
    bool bold = false;
};

// Pixels no shape covers are transparent.
struct IconImage {
    std::vector<IconShape> shapes;
};

} // namespace platform
