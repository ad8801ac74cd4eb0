// A squad's current and highest ratings tables as 78-column text.
#pragma once

#include <cstdint>
#include <string>

#include "data/squad_record.h"

// Which ratings a table shows: the current ones with their change since the player's latest
// series began, or the highest ones with how far the current ones lie below them.
enum class RatingsTable { Current, Highest };

// The title centred, an empty line, the heads and a row for each player of the squad in slot
// order; nothing for an index of no squad.
void WriteCurrentRatingsText(std::uint16_t squad);
void WriteHighestRatingsText(std::uint16_t squad);

// The heads and rows, each flushed, with every column shifted left by the amount given (the
// HTML table's columns lie three to the left of the text's).
void WriteRatingsLines(const SquadStructure& squad, RatingsTable table, int shift);

// The texts of one player's row: the value and bracketed change of each discipline, empty where
// the row shows nothing.
struct RatingsRowTexts {
    std::string name;
    std::string values[3];
    std::string changes[3];
};
RatingsRowTexts RatingsRowOf(std::int16_t player, RatingsTable table);

// "Current Ratings - " or "Highest Ratings - " and the squad's name.
std::string RatingsTitle(const SquadStructure& squad, RatingsTable table);

// The squad of a table index; null for 65535 or an index of no counted record.
const SquadStructure* ReportedSquad(std::uint16_t squad);
