// The player picker other boxes open to choose a player, and the list of players it shows.
#pragma once

#include <cstdint>
#include <vector>

#include "data/record_picker.h"

// The players with a surname (with 32769 only those who have never played a Test), sorted by
// surname, then initials, in byte order, equal names in table order. An entry reads "surname,
// initials", or the surname alone without initials.
std::vector<PickerEntry> PlayerListEntries(std::uint16_t filter);

// Lists the players of the filter, the player of the argument chosen first when he is listed.
// Returns the chosen player's index, or 65535 when the picker is closed or lists nothing.
std::uint16_t RunGetPlayerBox(std::uint16_t argument);
