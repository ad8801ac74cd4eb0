// The process-wide state of series, leagues and statistics.
#pragma once

#include <cstdint>
#include <vector>

// The shared order of the ranked and rate lists, the league table and the averages; valid only
// until the next ranking of any kind.
extern std::vector<std::uint16_t> SortIndex;

// One rate per player, held only while a rate list is shown or written.
extern std::vector<float> RateArray;

void ResetCompetitionState();
