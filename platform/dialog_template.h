// Dialog templates as the resources keep them: caption, size and controls in dialog units.
#pragma once

#include <span>
#include <string_view>

#include "platform/windows.h"

namespace platform {

struct ControlTemplate {
    ControlKind kind = ControlKind::StaticText;
    int id = -1;           // -1 for a control the program never addresses
    const char* text = ""; // a static icon's text is its icon's name
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    TextAlignment alignment = TextAlignment::Left;
    bool isDefault = false;
    bool readOnly = false;
};

struct DialogTemplate {
    std::string_view name;
    std::string_view caption;
    int width = 0; // dialog units
    int height = 0;
    std::span<const ControlTemplate> controls;
};

// A dialog unit is a quarter of the dialog font's average character width across and an eighth
// of its height down.
inline constexpr int kDialogCharWidth = 6;
inline constexpr int kDialogCharHeight = 13;
inline int DialogUnitsToPixelsX(int units) {
    return units * kDialogCharWidth / 4;
}
inline int DialogUnitsToPixelsY(int units) {
    return units * kDialogCharHeight / 8;
}

} // namespace platform
