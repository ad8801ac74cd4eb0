// The batting and bowling averages of a squad or of a series' sides in an HTML page.
#pragma once

#include <cstdint>

#include "competition/averages_source.h"
#include "data/series_record.h"

// Both tables of a side of the current series (kind 1) or of a squad's careers (2) or league
// figures (4).
void WriteSquadAveragesHtml(std::uint16_t subject, std::uint16_t kind);

// The batting tables of the home and the away side, then their bowling tables. The series
// batting tables carry the anchors "averages1" and "averages2".
void WriteSeriesAveragesHtml();
void WriteSeriesAveragesHtml(const SeriesStructure& series);

// One table: its title as a heading, then the text table's heads and rows preformatted.
// Nothing at all for a squad outside the league.
void WriteBattingAveragesHtml(const AveragesSource& source);
void WriteBowlingAveragesHtml(const AveragesSource& source);
