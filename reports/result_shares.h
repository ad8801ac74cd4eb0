// A count of results as a share of the Tests played, as the details reports and boxes write it.
#pragma once

#include <cstdint>
#include <string>

// "[33.3%]" with the decimals asked for, count x 100 / played; "[0%]" for a count of 0 (or no
// Tests played). The counts are read as signed.
std::string ShareOfPlayed(std::uint16_t count, std::uint16_t played, int decimals);
