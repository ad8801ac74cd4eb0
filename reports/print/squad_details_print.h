// The details of one squad on one printed page: its results with their shares, its career
// batting and bowling averages and one of its ratings tables.
#pragma once

#include <cstdint>

// The page of the squad of a table index with the ratings table chosen (1 current, 2 highest,
// any other value none); no job at all for 65535 or an index of no squad. True when the page
// reached the printer; every failure is shown.
bool PrintSquadDetails(std::uint16_t squad, std::uint16_t ratings);
