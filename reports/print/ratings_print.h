// A squad's current and highest ratings tables on the printed squad details page.
#pragma once

#include <cstdint>

// Draws the table of the squad of a table index on the page being printed, its title's top at
// y: the title, the heads and a row for each player in slot order. The y that follows the last
// row; y itself, with nothing drawn, for an index of no squad.
int PrintCurrentRatings(std::uint16_t squad, int y);
int PrintHighestRatings(std::uint16_t squad, int y);
