// The details of one squad in an HTML page.
#pragma once

#include <cstdint>

// The squad's name as a heading, its results preformatted, its averages tables and the ratings
// table chosen (1 current, 2 highest); nothing for 65535 or an index of no squad.
void WriteSquadDetailsHtml(std::uint16_t squad, std::uint16_t ratings);
