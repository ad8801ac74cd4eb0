// The start of a new league and the move from one league fixture to the next.
#include "competition/league_start.h"

#include <cstdint>
#include <initializer_list>
#include <string>

#include "competition/league_boxes.h"
#include "competition/league_fixtures.h"
#include "competition/pbm_round_files.h"
#include "competition/league_setup_box.h"
#include "competition/series_start.h"
#include "competition/state.h"
#include "data/none.h"
#include "data/position_file.h"
#include "data/state.h"
#include "data/text_field.h"
#include "engine/match_flow.h"
#include "engine/match_messages.h"
#include "engine/match_screen.h"
#include "platform/menu.h"

namespace {

constexpr int kNewLeagueItem = 1800;
constexpr int kPlayNextSeriesTestItem = 1206;

void Enable(std::initializer_list<int> items, bool enabled) {
    for (const int item : items) {
        platform::EnableMenuItem(item, enabled);
    }
}

bool IsPlayByMail() {
    return CurrentLeague.kind == kPlayByMailLeague;
}

void RepaintMainWindow() {
    CallIfInstalled(InstalledMatchScreen().repaintMainWindow);
}

// A person's captain is named by how many persons' slots come before his own.
std::string ControllerName(int slot) {
    if (CurrentLeague.controller[slot] != kHumanCaptain) {
        return "Computer";
    }
    int person = 1;
    for (int earlier = 0; earlier < slot; ++earlier) {
        person += CurrentLeague.controller[earlier] == kHumanCaptain ? 1 : 0;
    }
    return "Player " + std::to_string(person);
}

// The fixture's two squads and their captains become the series' sides.
void InstallFixtureSides(const LeagueFixture& fixture) {
    const int slots[2] = {fixture.homeSlot, fixture.awaySlot};
    for (int side = 0; side < 2; ++side) {
        CurrentSeries.squad[side] = CurrentLeague.squad[slots[side]];
        CurrentSeries.sideControl[side] = CurrentLeague.controller[slots[side]];
        SetTextField(CurrentSeries.controllerName[side], ControllerName(slots[side]));
    }
}

void InstallFixture(const LeagueFixture& fixture) {
    InitSeriesStructure(CurrentSeries);
    CurrentSeries.testCount = IsPlayByMail() ? 1 : CurrentLeague.kind;
    if (IsPlayByMail()) {
        CurrentSeries.weatherInterrupts = 0;
    }
    CurrentSeries.oneOffTestNumber = 0;
    InstallFixtureSides(fixture);
}

// How a fixture of the league is played: the league's logs, and outside a play-by-mail league
// the game options' team choice and weather; a play-by-mail fixture is one Test without rain
// or bad light, its computer sides' teams entered.
void SetFixtureOptions() {
    CurrentSeries.ballByBallWanted = CurrentLeague.ballByBallWanted;
    CurrentSeries.commentaryWanted = CurrentLeague.commentaryWanted;
    if (IsPlayByMail()) {
        CurrentSeries.pickComputerTeams = 1;
        CurrentSeries.weatherInterrupts = 0;
        CurrentSeries.testCount = 1;
    } else {
        CurrentSeries.pickComputerTeams = (Options.gameBits & kPickComputerTeams) != 0 ? 1 : 0;
        CurrentSeries.weatherInterrupts =
            (Options.gameBits & kAllowWeatherInterruptions) != 0 ? 1 : 0;
    }
    Current.testIndex = 0;
    Current.useSeriesCopies = 0;
}

void SetDatabaseMenusOfLeague() {
    Enable({1901, 1902, 1903, 1904, 1909, 1910}, false);
    if (IsPlayByMail()) {
        Enable({1901, 1902, 1903, 1909, 1910}, true);
    }
}

void SetMenusOfNewLeague() {
    Enable({kNewLeagueItem, 2001, 2003}, false);
    if (IsPlayByMail()) {
        Enable({1810, 1806}, true);
    }
    Enable({1801, 1802, 1803, 1804, 1805}, true);
    Enable({1201, 1220, 2000, 2002, 1202, 1203}, false);
    platform::EnableMenuItem(1205, !IsPlayByMail());
    platform::EnableMenuItem(1001, false);
    platform::EnableMenuItem(1002, true);
    SetDatabaseMenusOfLeague();
}

void SetMenusOfFixture() {
    Enable({1201, 1220, 2000, 2002, 1810, 1202, 1203, 1001}, false);
    Enable({1205, 1002}, true);
    SetDatabaseMenusOfLeague();
}

// The league's last fixture has been played: its results and table are shown, unless a replay
// asked for meanwhile is waiting to start, and a new series or league may be set up.
void EndLeague() {
    platform::EnableMenuItem(1810, false);
    LeagueComplete = 1;
    if (ReplayState == 0) {
        RunLeagueResultsBox();
    }
    if (ReplayState == 0) {
        RunLeagueTableBox();
    }
    Enable({1201, 1220, 2000, 2002}, true);
    platform::EnableMenuItem(1205, false);
    Enable({kNewLeagueItem, 2001, 2003}, true);
    Enable({1803, 1804}, false);
    Enable({1901, 1902, 1903, 1904, 1909, 1910}, true);
    RepaintMainWindow();
}

// Moves the current round and pairing on to the next fixture between two squads; false when
// the league has none left.
bool MoveToNextFixture() {
    const int squads = CurrentLeague.squadCount;
    if (squads < 2 || squads > kMaxLeagueSquads) {
        return false;
    }
    const int perRound = PairingsPerRound(squads);
    const int rounds = 2 * EvenLeagueSquads(squads);
    int round = CurrentLeague.round < 0 ? 0 : CurrentLeague.round;
    int pairing = CurrentLeague.pairing < -1 ? -1 : CurrentLeague.pairing;
    for (;;) {
        if (++pairing >= perRound) {
            pairing = 0;
            ++round;
        }
        CurrentLeague.round = std::int16_t(round);
        CurrentLeague.pairing = std::int16_t(pairing);
        if (round >= rounds) {
            return false;
        }
        const LeagueFixture* fixture = LeagueFixtureAt(round, pairing);
        if (fixture != nullptr && IsRealFixture(*fixture)) {
            return true;
        }
    }
}

// A fixture whose squads cannot be copied has no Test; the league goes on with the next.
bool StoreFixtureTeams() {
    if (StoreSeriesTeamsOrTell()) {
        return true;
    }
    platform::EnableMenuItem(1810, true);
    return false;
}

} // namespace

bool IsLeagueRunning() {
    return CurrentLeague.kind != 0 && LeagueComplete == 0;
}

void StartNewLeague() {
    if (RunNewLeagueBox() == 0) {
        return;
    }
    CurrentLeague.pairing = 0;
    CurrentLeague.round = 0;
    LeagueComplete = 0;
    BuildLeagueFixtures(CurrentLeague.squadCount);
    InitSeriesStructure(CurrentSeries);
    CurrentSeries.testCount = CurrentLeague.kind;
    for (int slot = 0; slot < CurrentLeague.squadCount; ++slot) {
        SquadTable[CurrentLeague.squad[slot]].leagueSlot = std::int16_t(slot);
    }
    if (IsPlayByMail()) {
        CurrentSeries.testCount = 1;
        CurrentSeries.weatherInterrupts = 0;
        CurrentLeague.pairing = -1;
        // No Test is due until the first round is played; the league is kept as it starts.
        Current.testIndex = kNone16;
        WriteLeagueStartFiles();
    } else {
        InstallFixtureSides(CurrentLeague.fixtures[0][0]);
    }
    SetMenusOfNewLeague();
    if (IsPlayByMail()) {
        RepaintMainWindow();
        return;
    }
    SetFixtureOptions();
    UseHomeVenuesAsTestGrounds();
    if (!StoreFixtureTeams()) {
        return;
    }
    if ((Options.gameBits & kAutoStartNextSeries) != 0) {
        PostMainWindowMessage(WM_STARTTEST, 0);
        return;
    }
    platform::EnableMenuItem(kPlayNextSeriesTestItem, true);
    RepaintMainWindow();
}

void PlayNextLeagueTest() {
    if (!MoveToNextFixture()) {
        EndLeague();
        return;
    }
    InstallFixture(*FixtureInProgress());
    SetMenusOfFixture();
    if (IsPlayByMail()) {
        RepaintMainWindow();
    }
    SetFixtureOptions();
    UseHomeVenuesAsTestGrounds();
    if (!StoreFixtureTeams()) {
        return;
    }
    LeagueComplete = 0;
    PostMainWindowMessage(WM_STARTTEST, 0);
}
