// The order of the league table and the names under which the league's squads are shown.
#pragma once

#include <optional>
#include <string>

#include "data/league_record.h"

// Writes the league slots in table order into the first entries of SortIndex: most points
// first; among equal points the better net run rate, except that a squad that has played fewer
// matches, but some, goes above.
void ComputeLeagueTable();

// The same under the sorting cursor, with the arrow shown once the order is known.
void RankLeagueTable();

// The runs per wicket of the figures given, for the reports and the table box; none when no
// wicket fell.
std::optional<float> RunsPerWicket(std::int32_t runs, std::int32_t wickets);

// A slot's name in the league table: its squad's, or while the league is shown from the
// series' own copies, the name its home series holds (in a play-by-mail league only once it
// has played all its Tests).
std::string LeagueTableSquadName(int slot);

// A slot's name and short name in the results grid: the same without the play-by-mail rule.
std::string LeagueResultsSquadName(int slot);
std::string LeagueResultsShortName(int slot);
