// The main menu and the accelerator table "Zovurid": items, ids, key hints and start states.
#pragma once

#include <vector>

#include "platform/menu.h"

namespace resources {

std::vector<platform::MenuNode> MainMenuResource();
std::vector<platform::Accelerator> MainAcceleratorsResource();

} // namespace resources
