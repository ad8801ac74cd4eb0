// Drawing into a window's face at any time: fonts, colours, text, rectangles, lines and icons.
#pragma once

#include <string>
#include <string_view>

#include "platform/types.h"
#include "platform/windows.h"

namespace platform {

enum class FontFamily { Default, Roman, Modern, Swiss };

// A font by its pixel height; weight 400 is normal and 700 bold. Height 0 is the window's
// default font; a character width of 0 is the face's own at that height.
struct Font {
    int pixelHeight = 0;
    int weight = 400;
    bool italic = false;
    FontFamily family = FontFamily::Default;
    int characterWidth = 0; // the average, in pixels
    friend bool operator==(const Font&, const Font&) = default;
};

struct TextMetrics {
    int height = 0;          // ascent and descent
    int externalLeading = 0; // space the font wants between lines
    int averageCharWidth = 0;
};

// One drawing operation with everything it needs; what the back ends carry out or record.
struct DrawCall {
    enum class Kind { Text, FillRect, Line, Icon };
    Kind kind = Kind::Text;
    Point at;         // text: the reference point; line: the start; icon: top left
    Point to;         // line: the end
    Rect rect;        // fill
    std::string text; // text, or the icon's name
    Font font;
    Colour colour; // text or line colour, or the fill
    Colour background;
    bool opaque = false; // text drawn over a filled background box
    TextAlignment alignment =
        TextAlignment::Left; // about the reference point, top of the text at it
    int penWidth = 1;
};

// A drawing context on one window. Nothing is erased unless asked; what is drawn stays on the
// window's face until drawn over.
class DrawingContext {
  public:
    explicit DrawingContext(WindowId window) : window_(window) {}

    void setFont(const Font& font) { font_ = font; }
    const Font& font() const { return font_; }
    void setTextColour(Colour colour) { textColour_ = colour; }
    void setBackgroundColour(Colour colour) { background_ = colour; }
    // Opaque text fills its box with the background colour; transparent text leaves it.
    void setOpaqueText(bool opaque) { opaque_ = opaque; }
    void setAlignment(TextAlignment alignment) { alignment_ = alignment; }
    void setPen(Colour colour, int width) {
        penColour_ = colour;
        penWidth_ = width;
    }

    void textOut(int x, int y, std::string_view text);
    void fillRect(const Rect& rect, Colour colour);
    void moveTo(int x, int y) { position_ = {x, y}; }
    void lineTo(int x, int y);
    // False, drawing nothing, when no icon has that name.
    bool drawIcon(int x, int y, std::string_view name);

    TextMetrics metrics() const;
    int textWidth(std::string_view text) const;

  private:
    WindowId window_;
    Font font_;
    Colour textColour_{0, 0, 0};
    Colour background_{255, 255, 255};
    bool opaque_ = true;
    TextAlignment alignment_ = TextAlignment::Left;
    Colour penColour_{0, 0, 0};
    int penWidth_ = 1;
    Point position_;
};

// The system colour of a dialog's face.
inline constexpr Colour kButtonFaceColour{212, 208, 200};

} // namespace platform
