// The process-wide state of series, leagues and statistics.
#include "competition/state.h"

std::vector<std::uint16_t> SortIndex;
std::vector<float> RateArray;

void ResetCompetitionState() {
    SortIndex.clear();
    RateArray.clear();
}
