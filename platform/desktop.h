// The desktop's services: the mouse pointer's shape, opening addresses and the screen's size.
#pragma once

#include <string>

#include "platform/types.h"

namespace platform {

enum class CursorShape { Arrow, Wait, Sorting };

void SetCursorShape(CursorShape shape);

// Hands a web or mail address to the desktop's opener; false when it could not.
bool OpenAddress(const std::string& address);

Size ScreenSize();

} // namespace platform
