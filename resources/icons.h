// The program's icons, drawn by its own shapes and found by name without regard to case.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/icon_image.h"

namespace resources {

// Null when there is no icon of that name.
const platform::IconImage* FindIcon(std::string_view name);

using NamedIcon = std::pair<std::string, platform::IconImage>;

// The families of icons, each drawn in its own file.
void AddProgramIcons(std::vector<NamedIcon>& icons);
void AddBallOutcomeIcons(std::vector<NamedIcon>& icons);
void AddConditionIcons(std::vector<NamedIcon>& icons);
void AddToolbarIcons(std::vector<NamedIcon>& icons);

} // namespace resources
