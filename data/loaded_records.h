// Checks of the series, league and state of play read from a saved position or an archive,
// before anything uses them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "data/current_record.h"
#include "data/league_record.h"
#include "data/series_record.h"

// Each ends every text field of the record with a NUL and tells whether the counts and indices
// that the game reads from it lie within their records; a record that fails is not to be used.

// The series: its Tests with their XIs and innings, its copies and the names of its match logs
// (empty or bare log names).
bool PrepareLoadedSeries(SeriesStructure& series);

// The league: at most ten squads.
bool PrepareLoadedLeague(LeagueStructure& league);

// The state of play: the Test and innings it points at and where play stood. A record from an
// older file, which kept nothing of where play stood, goes on from the start of an over in the
// innings of its innings index.
bool PrepareLoadedStateOfPlay(CurrentStructure& current);

// Bring a record read from a file of an older version up to this version's layout. A live
// Test's aggressions are brought within their range; whether the Test is live depends on the
// series and league read with the state of play.
void UpgradeSeriesStructure(SeriesStructure& series, std::uint32_t version);
void UpgradeCurrentStructure(CurrentStructure& current, std::uint32_t version,
                             const SeriesStructure& series, const LeagueStructure& league);
void UpgradeLeagueStructure(LeagueStructure& league, std::uint32_t version);

// Reads the squads x squads cells of a league grid that lie one after another from bytes, each
// of the stored size over the cell it is to replace, upgraded and prepared; false at the first
// cell that fails.
bool ReadLoadedGrid(const char* bytes, std::size_t cellSize, int squads, std::uint32_t version,
                    std::vector<SeriesStructure>& cells);

// Puts the cells that ReadLoadedGrid read in place in the grid.
void PutLoadedGrid(const std::vector<SeriesStructure>& cells, int squads);
