// The end of a series: its record lists, its summary, the menu and the saved database; after a
// replay, the series put back as it was before it.
#include "competition/series_end.h"

#include <cstdint>
#include <cstring>

#include "competition/league_boxes.h"
#include "competition/league_fixtures.h"
#include "competition/pbm_round_files.h"
#include "competition/record_updates.h"
#include "competition/state.h"
#include "data/database_file.h"
#include "data/folders.h"
#include "data/none.h"
#include "data/position_file.h"
#include "data/state.h"
#include "engine/match_flow.h"
#include "engine/match_messages.h"
#include "engine/match_screen.h"
#include "engine/replay_values.h"
#include "engine/test_start.h"
#include "platform/menu.h"
#include "platform/windows.h"

namespace {

constexpr int kResultsCommand = 1205;
constexpr int kPlayNextLeagueSeriesItem = 1810;
constexpr std::uint16_t kLeagueFixtureReplay = 0x4000;

// The record lists a finished series has entries for.
constexpr int kItemsAfterSeries[] = {1601, 1602, 1603, 1604, 1605, 1623, 1632, 1642, 1646, 1652};

void Enable(std::initializer_list<int> items, bool enabled) {
    for (const int item : items) {
        platform::EnableMenuItem(item, enabled);
    }
}

void ShowSeriesResults() {
    platform::SendWindowMessage(platform::MainWindow(),
                                {platform::kCommandMessage, kResultsCommand, 0});
}

void SetMenusAfterSeries(std::uint16_t league) {
    if (league == 0) {
        Enable({1201, 1220, 1800, 2003}, true);
        platform::EnableMenuItem(2001, false);
    }
    Enable({2000, 2002}, true);
    if (league == kPlayByMailLeague) {
        Enable({1201, 1220, 2000, 2002}, false);
    }
    Enable({1202, 1203, 1204}, false);
    for (const int item : kItemsAfterSeries) {
        platform::EnableMenuItem(item, true);
    }
    if (league == 0) {
        platform::EnableMenuItem(1002, false);
        Enable({1901, 1902, 1903, 1904, 1909, 1910}, true);
    } else if (league == kPlayByMailLeague) {
        Enable({1901, 1902, 1903, 1909, 1910}, true);
        platform::EnableMenuItem(1904, false);
    }
}

// The database keeps the series' figures in the file it was loaded from.
void SaveDatabaseAfterSeries() {
    if (!DatabasePath.empty()) {
        SaveDatabase(DatabasePath);
    }
    if (GetSavedPositionPath(nullptr)) {
        platform::EnableMenuItem(1001, true);
    }
}

// The series, the state of play, the pointers and the menu come back as they were when the
// replay was asked for; a series replayed in its own place keeps the name of a ball-by-ball file
// its replay wrote.
void PutSeriesBackAfterReplay() {
    if (ReplayState != 0) {
        char ballByBallNames[kMaxSeriesTests][13];
        std::memcpy(ballByBallNames, CurrentSeries.ballByBallNames, sizeof ballByBallNames);
        CurrentSeries = SavedSeries;
        if ((ReplayState & kLeagueFixtureReplay) == 0) {
            std::memcpy(CurrentSeries.ballByBallNames, ballByBallNames, sizeof ballByBallNames);
        }
        Current = SavedCurrent;
        CurrentTest = SavedTest;
        CurrentInnings = SavedInnings;
    } else {
        CurrentSeries.sideControl[0] = kComputerCaptain;
        CurrentSeries.sideControl[1] = kComputerCaptain;
    }
    ReplayState = 0;
    RestoreMenusAfterReplay();
}

void RepaintMainWindow() {
    CallIfInstalled(InstalledMatchScreen().repaintMainWindow);
}

// The finished fixture's series goes to its cell of the league's grid, where its result cell
// finds it.
void StoreFinishedFixture() {
    const LeagueFixture* fixture = FixtureInProgress();
    if (fixture == nullptr || !IsRealFixture(*fixture) || LeagueSeriesGrid == nullptr) {
        return;
    }
    const int cell = LeagueGridIndex(fixture->homeSlot, fixture->awaySlot);
    CurrentLeague.results[fixture->homeSlot][fixture->awaySlot].seriesIndex = std::uint16_t(cell);
    LeagueSeriesGrid[cell] = CurrentSeries;
}

// The next fixture starts at once when the option says so, else waits for Play next League
// Series. A replay asked for in the summary just shown plays first: the next fixture must not
// be installed over it.
void GoOnWithLeagueOfSeries() {
    StoreFinishedFixture();
    if ((Options.gameBits & kAutoStartNextSeries) != 0 && ReplayState == 0) {
        PostMainWindowMessage(WM_STARTSERIES, 0);
        return;
    }
    platform::EnableMenuItem(kPlayNextLeagueSeriesItem, true);
    RepaintMainWindow();
}

// After the last fixture of a round its fixtures are shown together and the league is kept as it
// stands, for the next round to go on from.
void GoOnWithPlayByMailLeague() {
    StoreFinishedFixture();
    if (CurrentLeague.pairing + 1 == PairingsPerRound(CurrentLeague.squadCount)) {
        RunLeagueSummaryBox();
        WriteRoundEndFiles();
    }
    platform::EnableMenuItem(kPlayNextLeagueSeriesItem, true);
    RepaintMainWindow();
}

} // namespace

void EndSeries() {
    const bool replay = IsReplay();
    const std::uint16_t league = CurrentLeague.kind;
    const bool watched = IsInteractivePlay();
    if (!watched) {
        RepaintMainWindow();
    }
    if (!replay) {
        UpdateSeriesRecords(RecordsTable, TableCounts.records, kNone16);
    }
    if (league == 0) {
        ShowSeriesResults();
    }
    if (!replay && IsLeagueOfSeriesKind(league) && watched) {
        ShowSeriesResults();
        RunLeagueTableBox();
    }
    if (!replay && league == kPlayByMailLeague) {
        ShowSeriesResults();
    }
    if (replay) {
        PutSeriesBackAfterReplay();
    } else {
        SetMenusAfterSeries(league);
        SaveDatabaseAfterSeries();
    }
    // A series that a replay interrupted between two of its Tests keeps its next Test.
    if (league == 0 && (!replay || !HasTestToStart(CurrentSeries))) {
        Current.testIndex = kNone16;
    }
    if (!replay && IsLeagueOfSeriesKind(league)) {
        GoOnWithLeagueOfSeries();
    }
    if (!replay && league == kPlayByMailLeague) {
        GoOnWithPlayByMailLeague();
    }
}
