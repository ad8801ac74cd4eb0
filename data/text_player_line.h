// Reading the fields of a player's line in a text database.
#pragma once

#include <string_view>
#include <vector>

#include "data/player_record.h"

// Parses and checks the fields into the scratch player; 0 after a message naming the fault.
int ParsePlayerLine(PlayerStructure& player, const std::vector<std::string_view>& fields, int line);
