// The commands of the Archive menu.
#include "shell/archive_commands.h"

#include "competition/league_boxes.h"
#include "competition/state.h"
#include "data/archive_files.h"
#include "data/state.h"
#include "engine/match_flow.h"
#include "platform/menu.h"
#include "platform/types.h"
#include "reports/file_choice.h"
#include "reports/state.h"

namespace {

// Links the Archive menu to the file choosers and the archive files. The two archive commands
// choose a name and save under CurrentFileName; the two view commands load from it, then set the
// menu items and Current.useSeriesCopies before anything is shown. A cancelled choice or a failed
// load returns before any menu item or flag is touched.
constexpr int kResultsCommand = 1205;
constexpr int kArchiveSeriesItem = 2000;
constexpr int kArchiveLeagueItem = 2001;
constexpr int kLeagueTableItem = 1801;
constexpr int kLeagueResultsItem = 1802;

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
    // Posted rather than called, so the summary opens from the message queue after this command
    // has returned, with the menu item enabled and useSeriesCopies already set.
    PostMainWindowMessage(platform::kCommandMessage, kResultsCommand);
    return 0;
}

int ViewArchivedLeague() {
    if (ChooseLeagueFileName("League.lea", true) == 0 || LoadArchivedLeague(CurrentFileName) == 0) {
        return 0;
    }
    platform::EnableMenuItem(kResultsCommand, false);
    platform::EnableMenuItem(kLeagueTableItem, true);
    platform::EnableMenuItem(kLeagueResultsItem, true);
    platform::EnableMenuItem(kArchiveSeriesItem, false);
    platform::EnableMenuItem(kArchiveLeagueItem, false);
    // Both flags must be set before the boxes below run, as these are called directly and not
    // posted.
    Current.useSeriesCopies = 1;
    LeagueComplete = 1;
    RunLeagueTableBox();
    RunLeagueResultsBox();
    return 0;
}
