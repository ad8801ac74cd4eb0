// The ground picker other boxes open to choose a ground, and the list of grounds it shows.
#pragma once

#include <cstdint>
#include <vector>

#include "data/record_picker.h"

// The named grounds by name (with 32769 only those where no Test has been played).
std::vector<PickerEntry> GroundListEntries(std::uint16_t filter);

// Lists the grounds of the filter, the ground of the argument chosen first when it is listed.
// Returns the chosen ground's index, or 65535 when the picker is closed or lists nothing.
std::uint16_t RunGetGroundBox(std::uint16_t argument);
