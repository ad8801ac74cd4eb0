// A squad's players as the play-by-mail turn and starting files list them: types, skills and
// morale, then who is injured.
#pragma once

#include <cstdint>

// Nothing for an index of no squad.
void WriteSquadPlayerDetailsText(std::int16_t squad);
