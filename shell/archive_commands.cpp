// The commands of the Archive menu.
#include "shell/archive_commands.h"

#include "data/archive_files.h"
#include "data/state.h"
#include "engine/match_flow.h"
#include "platform/menu.h"
#include "platform/types.h"
#include "reports/file_choice.h"
#include "reports/state.h"

namespace {

constexpr int kResultsCommand = 1205;
constexpr int kArchiveSeriesItem = 2000;

} // namespace

int ArchiveSeries() {
    if (ChooseSeriesFileName("Series.ser", false) == 0) {
        return 0;
    }
    SaveArchivedSeries(CurrentFileName);
    return 1;
}

int ArchiveLeague() {
    if (ChooseLeagueFileName("League.lea", false) == 0) {
        return 0;
    }
    SaveArchivedLeague(CurrentFileName);
    return 1;
}

int ViewArchivedSeries() {
    if (ChooseSeriesFileName("Series.ser", true) == 0 || LoadArchivedSeries(CurrentFileName) == 0) {
        return 0;
    }
    platform::EnableMenuItem(kResultsCommand, true);
    platform::EnableMenuItem(kArchiveSeriesItem, false);
    Current.useSeriesCopies = 1;
    PostMainWindowMessage(platform::kCommandMessage, kResultsCommand);
    return 0;
}
