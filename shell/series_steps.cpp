// Installs the start and the end of a series, and the move to a league's next fixture, as
// steps of the main window's message chain.
#include "shell/series_steps.h"

#include <cstdint>

#include "competition/league_start.h"
#include "competition/series_end.h"
#include "competition/series_start.h"
#include "shell/match_handlers.h"

void InstallSeriesSteps() {
    MatchHandlers steps = InstalledMatchHandlers();
    steps.startSeries = [](std::uint32_t oneOffTest) { StartSeries(int(oneOffTest)); };
    steps.playNextLeagueTest = PlayNextLeagueTest;
    steps.endSeries = EndSeries;
    InstallMatchHandlers(steps);
}
