// The start of a new series or one-off Test: its set-up box, the menu and the first Test.
#include "competition/series_start.h"

#include <cstdint>

#include "competition/series_setup_boxes.h"
#include "competition/state.h"
#include "data/none.h"
#include "data/series_copies.h"
#include "data/state.h"
#include "engine/match_flow.h"
#include "engine/match_messages.h"
#include "engine/match_screen.h"
#include "platform/menu.h"
#include "platform/message_box.h"

namespace {

constexpr int kNewLeagueItem = 1800;
constexpr int kPlayNextSeriesTestItem = 1206;

// What a series in progress must not offer, and what it offers.
constexpr int kItemsGreyedInSeries[] = {1201, 1220, 2000, 2002, 1810, 1202, 1203, 1001, 1800,
                                        2001, 2003, 1901, 1902, 1903, 1904, 1909, 1910};
constexpr int kItemsEnabledInSeries[] = {1205, 1002};

// A league that has played its last fixture gives way to the new series.
void SwitchOffFinishedLeague() {
    const std::uint16_t kind = CurrentLeague.kind;
    const bool league = IsLeagueOfSeriesKind(kind) || kind == kPlayByMailLeague;
    if (league && !platform::IsMenuItemGreyed(kNewLeagueItem)) {
        CurrentLeague.kind = 0;
    }
}

void SetSeriesMenus() {
    for (const int item : kItemsGreyedInSeries) {
        platform::EnableMenuItem(item, false);
    }
    for (const int item : kItemsEnabledInSeries) {
        platform::EnableMenuItem(item, true);
    }
}

// A Test's ground byte: the ground's index, or none for a ground that no byte can name.
std::uint8_t TestGroundByte(std::uint16_t ground) {
    return ground < TableCounts.grounds && ground < kNone8 ? std::uint8_t(ground) : kNone8;
}

// A series is played at the home squad's venues in order; a one-off Test, numbered as chosen,
// at its one ground, kept in every Test's place.
void SetTestGrounds(bool oneOffTest) {
    if (oneOffTest) {
        const auto number = std::uint16_t(SeriesSetupChoices.oneOffTestNumber);
        Current.testIndex = number;
        CurrentSeries.testCount = 1;
        CurrentSeries.oneOffTestNumber = number;
        for (std::uint8_t& ground : CurrentSeries.testGround) {
            ground = TestGroundByte(SeriesSetupChoices.oneOffGround);
        }
        return;
    }
    UseHomeVenuesAsTestGrounds();
    CurrentSeries.oneOffTestNumber = 0;
    Current.testIndex = 0;
}

} // namespace

bool StoreSeriesTeamsOrTell() {
    if (StoreSeriesTeams()) {
        return true;
    }
    // A squad whose records cannot be copied is not played: the series has no Test to start.
    CurrentSeries.testCount = 0;
    Current.testIndex = kNone16;
    platform::ShowMessageBox("The Squads of the Series could not be copied.", "Quillmont - Error",
                             platform::MessageButtons::Ok, platform::MessageIcon::Error);
    return false;
}

void UseHomeVenuesAsTestGrounds() {
    const SquadStructure& home = SquadTable[CurrentSeries.squad[0]];
    for (int test = 0; test < kMaxSeriesTests; ++test) {
        CurrentSeries.testGround[test] = TestGroundByte(std::uint16_t(home.grounds[test]));
    }
}

void StartSeries(int kind) {
    const bool oneOffTest = kind != 0;
    if ((oneOffTest ? RunOneOffTestBox() : RunNewSeriesBox()) == 0) {
        return;
    }
    SetTestGrounds(oneOffTest);
    Current.useSeriesCopies = 0;
    if (!StoreSeriesTeamsOrTell()) {
        return;
    }
    SwitchOffFinishedLeague();
    SetSeriesMenus();
    if ((Options.gameBits & kAutoStartNextTest) != 0) {
        PostMainWindowMessage(WM_STARTTEST, 0);
        return;
    }
    platform::EnableMenuItem(kPlayNextSeriesTestItem, true);
    CallIfInstalled(InstalledMatchScreen().repaintMainWindow);
}
