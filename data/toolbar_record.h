// The buttons of the in-match toolbar.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 2)

enum ToolbarButtonState : std::uint16_t {
    kButtonNormal = 0,
    kButtonDisabled = 1,
    kButtonHot = 2,
};

struct ToolbarStructure {
    std::uint16_t state;
    char normalIcon[20];
    char disabledIcon[20];
    char hotIcon[20];
    std::uint32_t command; // menu command sent when pressed
};

#pragma pack(pop)

static_assert(sizeof(ToolbarStructure) == 66);
static_assert(offsetof(ToolbarStructure, command) == 62);

inline constexpr int kToolbarButtonCount = 7;
inline constexpr std::uint16_t kNoHotButton = 65534;

// The toolbar: seven buttons, saved with a position, and the hover state, which is not.
struct Toolbar {
    ToolbarStructure buttons[kToolbarButtonCount];
    std::uint16_t hotButton;
    std::uint16_t previousHotButton;
};

// All seven buttons disabled with their icons and commands; no button hot.
void InitToolbar(Toolbar& toolbar);
