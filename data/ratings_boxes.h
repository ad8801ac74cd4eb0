// The Current Ratings and Highest Ratings boxes: each player of a squad with his batting, bowling
// and fielding ratings and their bracketed changes, painted on the box's face.
#pragma once

#include <cstdint>

// Shows the box for the squad over the main window and returns when it closes.
void RunCurrentRatingsBox(std::uint16_t squad);
void RunHighestRatingsBox(std::uint16_t squad);
