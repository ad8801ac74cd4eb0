// The process-wide state of series, leagues and statistics.
#pragma once

#include <cstdint>
#include <vector>

// The shared order of the ranked and rate lists, the league table and the averages; valid only
// until the next ranking of any kind.
extern std::vector<std::uint16_t> SortIndex;

// One rate per player, held only while a rate list is shown or written.
extern std::vector<float> RateArray;

// 1 when no league is running or the running one has played its last fixture.
extern std::uint16_t LeagueComplete;

// Not 0 while a series of the league grid is being replayed.
extern std::uint16_t ReplayState;

// The wickets each player took in the whole Test, by XI position and side.
extern std::uint16_t MatchWicketTally[11][2];

void ResetCompetitionState();
