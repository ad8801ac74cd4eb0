// How Tests have gone at one ground, as 78-column text.
#pragma once

#include <cstdint>

#include "data/ground_record.h"

// The ground's name centred and an empty line, then the Tests played and the home side's wins
// and losses, the draws and ties with their shares; nothing for 65535 or an index of no ground.
void WriteGroundDetailsText(std::uint16_t ground);

// The ground of a table index; null for 65535 or an index of no counted record.
const GroundStructure* ReportedGround(std::uint16_t ground);

// The five results lines, each flushed, with the label at 0 or the column given, the count
// ending and the share ending at theirs.
void WriteGroundResultLines(const GroundStructure& ground, int labelColumn, int countEnd,
                            int shareEnd);
