// The ground picker other boxes open to choose a ground.
#pragma once

#include <cstdint>

// Lists the named grounds (with 32769 only those where no Test has been played), the ground of
// the argument shown first when it is listed. Returns the chosen ground's index, or 65535 when
// the picker is closed or lists nothing.
std::uint16_t RunGetGroundBox(std::uint16_t argument);
