// A squad's current and highest ratings tables in an HTML page.
#pragma once

#include <cstdint>

// The title as a heading, then the text table's heads and rows preformatted; nothing for an
// index of no squad.
void WriteCurrentRatingsHtml(std::uint16_t squad);
void WriteHighestRatingsHtml(std::uint16_t squad);
