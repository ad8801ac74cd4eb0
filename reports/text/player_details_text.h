// The details of one player as 78-column text: names, Tests and morale, ratings, and his Test
// career as batsman, bowler and fielder with his performance points.
#pragma once

#include <cstdint>

#include "data/player_record.h"

// The report of the player of a table index; nothing for 65535 or an index of no player.
void WritePlayerDetailsText(std::uint16_t player);

// The lines the text and HTML reports share, each flushed: the batting type line with the
// batting figures after an innings; the bowling type line of a bowler with the bowling figures
// after a ball bowled; the fielding line.
void WritePlayerBattingLines(const PlayerStructure& player);
void WritePlayerBowlingLines(const PlayerStructure& player);
void WritePlayerFieldingLine(const PlayerStructure& player);

// The player of a table index; null for 65535 or an index of no counted record.
const PlayerStructure* ReportedPlayer(std::uint16_t player);
