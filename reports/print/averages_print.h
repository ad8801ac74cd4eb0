// The batting and bowling averages on the printer: both tables of a squad or of a side of the
// series, or the four tables of the series' sides, each on one page.
#pragma once

#include <cstdint>

#include "competition/averages_source.h"
#include "data/series_record.h"

// Both tables of a side of the current series (kind 1) or of a squad's careers (2) or league
// figures (4); nothing at all for the subject 65535. True when the page reached the printer.
bool PrintSquadAverages(std::uint16_t subject, std::uint16_t kind);

// The batting tables of the home and the away side, then their bowling tables.
bool PrintSeriesAverages(const SeriesStructure& series);

// Draws one table on the page being printed, its title's top at y, best average first; the y
// where a next row would stand. Nothing, and y unchanged, for a squad outside the league.
int PrintBattingAverages(const AveragesSource& source, int y);
int PrintBowlingAverages(const AveragesSource& source, int y);
