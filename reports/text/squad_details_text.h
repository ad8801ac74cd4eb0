// The details of one squad as 78-column text: its results with their shares, its career and
// league averages and one of its ratings tables.
#pragma once

#include <cstdint>

#include "data/squad_record.h"

// Which ratings table follows the averages: 1 the current ratings, 2 the highest, any other
// value none.
inline constexpr std::uint16_t kCurrentRatingsTable = 1;
inline constexpr std::uint16_t kHighestRatingsTable = 2;

// The report of the squad of a table index; nothing for 65535 or an index of no squad.
void WriteSquadDetailsText(std::uint16_t squad, std::uint16_t ratings);

// The five results lines, each flushed, the label at its column and the count and share ending
// at theirs.
void WriteSquadResultLines(const SquadStructure& squad, int labelColumn, int countEnd,
                           int shareEnd);

// Whether the squad plays in the current league.
bool PlaysInLeague(std::uint16_t squad);
