// The details of one player on one printed page: his Tests and morale, his ratings, and his Test
// career as batsman, bowler and fielder with his performance points.
#pragma once

#include <cstdint>

// The page of the player of a table index; no job at all for 65535 or an index of no player.
// True when the page reached the printer; every failure is shown.
bool PrintPlayerDetails(std::uint16_t player);
