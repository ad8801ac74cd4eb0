// Reading the fields of a ground's line in a text database.
#pragma once

#include <string_view>
#include <vector>

#include "data/ground_record.h"

// Parses and checks the fields into the scratch ground; 0 after a message naming the fault.
int ParseGroundLine(GroundStructure& ground, const std::vector<std::string_view>& fields, int line);
