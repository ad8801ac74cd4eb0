// The details of one player in an HTML page.
#pragma once

#include <cstdint>

// The report of the player of a table index as headings and preformatted blocks; nothing for
// 65535 or an index of no player.
void WritePlayerDetailsHtml(std::uint16_t player);
