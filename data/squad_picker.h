// The squad picker other boxes open to choose a squad, and the list of squads it shows.
#pragma once

#include <cstdint>
#include <vector>

#include "data/record_picker.h"

// The named squads by name (with 32769 only those that have never played a Test).
std::vector<PickerEntry> SquadListEntries(std::uint16_t filter);

// Lists the squads of the filter, the squad of the argument chosen first when it is listed.
// Returns the chosen squad's index, or 65535 when the picker is closed or lists nothing.
std::uint16_t RunGetSquadBox(std::uint16_t argument);
