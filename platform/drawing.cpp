// Drawing into a window's face, handed to the back end call by call.
#include "platform/drawing.h"

#include "platform/backend.h"
#include "resources/icons.h"

namespace platform {

// The context's present settings are copied into the call, so a later setter does not alter text
// already handed over or recorded.
void DrawingContext::textOut(int x, int y, std::string_view text) {
    DrawCall call;
    call.kind = DrawCall::Kind::Text;
    call.at = {x, y};
    call.text = std::string(text);
    call.font = font_;
    call.colour = textColour_;
    call.background = background_;
    call.opaque = opaque_;
    call.alignment = alignment_;
    ActiveBackend().draw(window_, call);
}

// Takes nothing from the context but its window: the pen, the text colours and the line position
// play no part and stay as they were.
void DrawingContext::fillRect(const Rect& rect, Colour colour) {
    DrawCall call;
    call.kind = DrawCall::Kind::FillRect;
    call.rect = rect;
    call.colour = colour;
    ActiveBackend().draw(window_, call);
}

void DrawingContext::lineTo(int x, int y) {
    DrawCall call;
    call.kind = DrawCall::Kind::Line;
    call.at = position_;
    call.to = {x, y};
    call.colour = penColour_;
    call.penWidth = penWidth_;
    ActiveBackend().draw(window_, call);
    // The end becomes the next start, so moveTo(0, 0), lineTo(10, 0) and lineTo(10, 5) draw two
    // joined sides.
    position_ = {x, y};
}

bool DrawingContext::drawIcon(int x, int y, std::string_view name) {
    // Checked first, so that a back end is handed only names the resources know.
    if (resources::FindIcon(name) == nullptr) {
        return false;
    }
    DrawCall call;
    call.kind = DrawCall::Kind::Icon;
    call.at = {x, y};
    call.text = std::string(name);
    ActiveBackend().draw(window_, call);
    return true;
}

// Measures with the font set at the moment, so setFont must come before measuring and not just
// before drawing.
TextMetrics DrawingContext::metrics() const {
    return ActiveBackend().measureFont(font_);
}

int DrawingContext::textWidth(std::string_view text) const {
    return ActiveBackend().measureText(font_, text);
}

} // namespace platform
