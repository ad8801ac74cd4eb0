// The process-wide state of the shell: the match layout's size and the main window's erase flag.
#pragma once

#include <cstdint>

// The size the match windows are laid out for: a layout width (640 to 1280) and the height.
extern std::int16_t LayoutWidth;
extern std::int16_t LayoutHeight;

// 1 when the main window's next paint fills its background first.
extern std::uint16_t MainWindowEraseFlag;

void ResetShellState();
