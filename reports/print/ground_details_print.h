// How Tests have gone at one ground, on one printed page.
#pragma once

#include <cstdint>

// The page of the ground of a table index: its name, then, once a Test was played there, the
// Tests played and the home side's wins and losses, the draws and ties with their shares; no job
// at all for 65535 or an index of no ground. True when the page reached the printer; every
// failure is shown.
bool PrintGroundDetails(std::uint16_t ground);
