// How Tests have gone at one ground, in an HTML page.
#pragma once

#include <cstdint>

// The ground's name as a heading, then its results preformatted when a Test was played there;
// nothing for 65535 or an index of no ground.
void WriteGroundDetailsHtml(std::uint16_t ground);
