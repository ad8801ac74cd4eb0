// The process-wide state of series, leagues and statistics.
#include "competition/state.h"

#include <cstring>

// Holds the shared state of the set-up boxes, rankings and statistics. ResetCompetitionState
// repeats the starting values of the plain variables, so a changed default there must be changed
// in both places.
std::vector<std::uint16_t> SortIndex;
std::vector<float> RateArray;
std::uint16_t LeagueComplete = 1;
std::uint16_t ReplayState = 0;
std::uint16_t MatchWicketTally[11][2] = {};
SetupChoices SeriesSetupChoices;
LeagueChoices LeagueSetupChoices;
platform::WindowId LeagueDialogWindow = platform::kNoWindow;

void ResetCompetitionState() {
    SortIndex.clear();
    RateArray.clear();
    LeagueComplete = 1;
    ReplayState = 0;
    std::memset(MatchWicketTally, 0, sizeof MatchWicketTally);
    SeriesSetupChoices = SetupChoices{};
    LeagueSetupChoices = LeagueChoices{};
    LeagueDialogWindow = platform::kNoWindow;
}
