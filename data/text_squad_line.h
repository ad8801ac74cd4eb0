// Reading the fields of a squad's line in a text database.
#pragma once

#include <string_view>
#include <vector>

#include "data/squad_record.h"

// Parses and checks the fields into the scratch squad, whose player and ground slots then hold
// the file's ids; every id must be one the file has defined. 0 after a message naming the fault.
int ParseSquadLine(SquadStructure& squad, const std::vector<std::string_view>& fields, int line);
