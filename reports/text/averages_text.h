// The batting and bowling averages of a squad or of a series' sides as 78-column text.
#pragma once

#include <cstdint>

#include "competition/averages_source.h"
#include "data/series_record.h"

// Both tables of a side of the current series (kind 1) or of a squad's careers (2) or league
// figures (4), each followed by two empty lines.
void WriteSquadAveragesText(std::uint16_t subject, std::uint16_t kind);

// The batting tables of the home and the away side, then their bowling tables, two empty lines
// between tables.
void WriteSeriesAveragesText();
void WriteSeriesAveragesText(const SeriesStructure& series);

// One table: the centred title, an empty line, the heads and a row for each player who batted
// or bowled, best average first. Nothing at all for a squad outside the league.
void WriteBattingAveragesText(const AveragesSource& source);
void WriteBowlingAveragesText(const AveragesSource& source);

// The heads and rows of one table, in the order they are written; also the body of the HTML
// tables.
void WriteBattingAveragesLines(const AveragesSource& source);
void WriteBowlingAveragesLines(const AveragesSource& source);
