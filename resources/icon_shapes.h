// Helpers that build an icon out of shapes.
#pragma once

#include <string>

#include "platform/icon_image.h"

namespace resources {

class IconBuilder {
  public:
    IconBuilder& rect(int left, int top, int right, int bottom, platform::Colour colour);
    IconBuilder& ellipse(int left, int top, int right, int bottom, platform::Colour colour);
    IconBuilder& line(int x1, int y1, int x2, int y2, platform::Colour colour, int width = 1);
    // A text centred in the box.
    IconBuilder& text(int left, int top, int right, int bottom, std::string text,
                      platform::Colour colour, int height, bool bold = true);
    platform::IconImage done() { return image_; }

  private:
    platform::IconImage image_;
};

inline constexpr platform::Colour kBlack{0, 0, 0};
inline constexpr platform::Colour kWhite{255, 255, 255};

} // namespace resources
