// The squad picker other boxes open to choose a squad.
#pragma once

#include <cstdint>

// Lists the named squads (with 32769 only those that have never played a Test), the squad of
// the argument shown first when it is listed. Returns the chosen squad's index, or 65535 when
// the picker is closed or lists nothing.
std::uint16_t RunGetSquadBox(std::uint16_t argument);
