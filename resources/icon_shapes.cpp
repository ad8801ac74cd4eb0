// Helpers that build an icon out of shapes.
#include "resources/icon_shapes.h"

namespace resources {

using platform::IconShape;

// Each call appends one shape and returns the builder, so calls can be chained and the shapes keep
// the order of the calls. The last two numbers are the right and bottom edges, not a width and a
// height.
IconBuilder& IconBuilder::rect(int left, int top, int right, int bottom, platform::Colour colour) {
    IconShape shape;
    shape.kind = IconShape::Kind::FillRect;
    shape.colour = colour;
    shape.box = {left, top, right, bottom};
    image_.shapes.push_back(shape);
    return *this;
}

// The box is the rectangle around the ellipse, not a centre and radii.
IconBuilder& IconBuilder::ellipse(int left, int top, int right, int bottom,
                                  platform::Colour colour) {
    IconShape shape;
    shape.kind = IconShape::Kind::FillEllipse;
    shape.colour = colour;
    shape.box = {left, top, right, bottom};
    image_.shapes.push_back(shape);
    return *this;
}

// A line fills from, to and penWidth and leaves box at its default, so a reader of the shapes must
// check kind first.
IconBuilder& IconBuilder::line(int x1, int y1, int x2, int y2, platform::Colour colour, int width) {
    IconShape shape;
    shape.kind = IconShape::Kind::Line;
    shape.colour = colour;
    shape.from = {x1, y1};
    shape.to = {x2, y2};
    shape.penWidth = width;
    image_.shapes.push_back(shape);
    return *this;
}

IconBuilder& IconBuilder::text(int left, int top, int right, int bottom, std::string text,
                               platform::Colour colour, int height, bool bold) {
    IconShape shape;
    shape.kind = IconShape::Kind::Text;
    shape.colour = colour;
    shape.box = {left, top, right, bottom};
    // The string came in by value, so moving it saves a second copy.
    shape.text = std::move(text);
    shape.textHeight = height;
    shape.bold = bold;
    image_.shapes.push_back(shape);
    return *this;
}

} // namespace resources
