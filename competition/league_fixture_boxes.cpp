// The boxes of a round's fixtures: those of the round to come, and those of the round being
// played with how each stands and a button that opens its series.
#include <algorithm>
#include <string>
#include <vector>

#include "competition/league_box_views.h"
#include "competition/league_boxes.h"
#include "competition/league_fixtures.h"
#include "competition/state.h"
#include "data/state.h"
#include "data/text_field.h"
#include "engine/text_format.h"
#include "platform/controls.h"
#include "platform/dialog_placement.h"
#include "platform/dialogs.h"
#include "platform/windows.h"

namespace {

constexpr int kOkButton = 150;
constexpr int kTitle = 90;
// The controls of a row are found by adding the row to these bases: row 3 has 103, 203, 303 and
// 403. The OK button's 150 lies within the first block, so the rows must stay below 50.
constexpr int kFirstHome = 100;
constexpr int kFirstAway = 200;
constexpr int kFirstMiddle = 300;
constexpr int kFirstView = 400;
constexpr int kRows = kLeaguePairings;

// The pairings of the round between two squads of the league, in the order of the table.
std::vector<LeagueFixture> RealFixturesOfRound(int round) {
    std::vector<LeagueFixture> fixtures;
    for (int pairing = 0; pairing < kLeaguePairings; ++pairing) {
        const LeagueFixture* fixture = LeagueFixtureAt(round, pairing);
        // Pairings that are missing or not between two squads are passed over and the rest close
        // up, so a row in a box is not the number of the pairing.
        if (fixture != nullptr && IsRealFixture(*fixture)) {
            fixtures.push_back(*fixture);
        }
    }
    return fixtures;
}

// The slot is used unchecked and must be that of a real fixture. The squad number found there is
// checked, and gives an empty name when it is out of range.
std::string SquadNameOfSlot(int slot) {
    const int squad = CurrentLeague.squad[slot];
    return SquadTable != nullptr && squad >= 0 && squad < TableCounts.squads
               ? std::string(TextOfField(SquadTable[squad].name))
               : "";
}

void ShowRow(platform::WindowId box, int row, bool shown, bool withView) {
    for (const int id : {kFirstHome + row, kFirstAway + row, kFirstMiddle + row}) {
        platform::ShowControl(box, id, shown);
    }
    // The fixtures box passes false, so its View ids are not touched. In the summary box a shown
    // row gets its button enabled here, which InitSummaryBox may take back afterwards.
    if (withView) {
        platform::ShowControl(box, kFirstView + row, shown);
        platform::EnableControl(box, kFirstView + row, shown);
    }
}

// The round after the one in progress, unless none has begun yet or the league is over.
int NextRound() {
    const int round = CurrentLeague.round;
    // With no pairing begun, the stored round is itself still to come. Round 4 with pairing 0
    // gives 4, shown as "Round 5"; with pairing 2 it gives 5, shown as "Round 6".
    if (CurrentLeague.pairing <= 0) {
        return round;
    }
    // At the last round or past it the round is returned unchanged, so the number does not run on.
    const int last = 2 * EvenLeagueSquads(CurrentLeague.squadCount);
    return round >= last ? round : round + 1;
}

// The round in progress; before its first fixture has begun, the round just played.
int CurrentRound() {
    const int round = CurrentLeague.round;
    // Round 4 with pairing 0 gives 3, shown as "Round 4". In round 0 there is no earlier round to
    // go back to, so 0 stays.
    return CurrentLeague.pairing <= 0 && round >= 1 ? round - 1 : round;
}

void InitFixturesBox(platform::WindowId box) {
    const int round = NextRound();
    platform::SetControlText(box, kTitle, Format("Fixtures for Round %d", round + 1));
    const std::vector<LeagueFixture> fixtures = RealFixturesOfRound(round);
    for (int row = 0; row < kRows; ++row) {
        // The box has controls for the fullest round; rows without a fixture are hidden and their
        // texts left unset.
        const bool used = row < int(fixtures.size());
        if (used) {
            platform::SetControlText(box, kFirstHome + row,
                                     SquadNameOfSlot(fixtures[row].homeSlot));
            platform::SetControlText(box, kFirstAway + row,
                                     SquadNameOfSlot(fixtures[row].awaySlot));
        }
        ShowRow(box, row, used, false);
    }
    CentreDialog(box);
    platform::FocusControl(box, kOkButton);
}

void LeagueFixturesBoxProc(platform::WindowId box, const platform::Message& message) {
    if (message.number == platform::kInitDialogMessage) {
        InitFixturesBox(box);
    } else {
        platform::EndShowingBox(box, message, kOkButton);
    }
}

// The fixtures the summary box shows, kept while it is open for its View buttons.
std::vector<LeagueFixture> ShownFixtures;

// The pointer leads into the grid itself and is null while there is no grid, which the caller
// takes as a fixture not begun.
const SeriesStructure* GridSeriesOf(const LeagueFixture& fixture) {
    if (LeagueSeriesGrid == nullptr) {
        return nullptr;
    }
    return &LeagueSeriesGrid[LeagueGridIndex(fixture.homeSlot, fixture.awaySlot)];
}

void InitSummaryBox(platform::WindowId box) {
    // The window is noted while the box is open; RunLeagueSummaryBox sets it back once the dialog
    // has returned.
    LeagueDialogWindow = box;
    const int round = CurrentRound();
    platform::SetControlText(box, kTitle, Format("Current Fixtures Round %d", round + 1));
    // The list has to be the one the rows are filled from, because a View button is traced back to
    // its fixture by row alone.
    ShownFixtures = RealFixturesOfRound(round);
    for (int row = 0; row < kRows; ++row) {
        const bool used = row < int(ShownFixtures.size());
        // This must come before the View button is set below, as it enables the button of a used
        // row whether or not the series has begun.
        ShowRow(box, row, used, true);
        if (!used) {
            continue;
        }
        const LeagueFixture& fixture = ShownFixtures[row];
        const LeagueResultCell& cell = CurrentLeague.results[fixture.homeSlot][fixture.awaySlot];
        platform::SetControlText(box, kFirstHome + row, SquadNameOfSlot(fixture.homeSlot));
        platform::SetControlText(box, kFirstAway + row, SquadNameOfSlot(fixture.awaySlot));
        const SeriesStructure* series = GridSeriesOf(fixture);
        // The first Test's status tells whether play has begun. The search from position 0 matches
        // only at the very start, so "Not yet" further along in a status does not count.
        const bool begun =
            series != nullptr && TextOfField(series->tests[0].status).rfind("Not yet", 0) != 0;
        // The score is matches won by the home and away squads, read as signed 16-bit numbers; a
        // series that has begun without a win shows "0-0".
        platform::SetControlText(box, kFirstMiddle + row,
                                 begun ? Format("%d-%d", int(std::int16_t(cell.homeWins)),
                                                int(std::int16_t(cell.awayWins)))
                                       : "Not yet");
        // A series not begun has nothing to open, so its button stays visible but disabled.
        platform::EnableControl(box, kFirstView + row, begun);
    }
    CentreDialog(box);
    platform::FocusControl(box, kOkButton);
}

void LeagueSummaryBoxProc(platform::WindowId box, const platform::Message& message) {
    if (message.number == platform::kInitDialogMessage) {
        InitSummaryBox(box);
        return;
    }
    // Closing is tried first, and a message that ended the box goes no further. Of the rest just
    // commands pass, as only their wParam holds a control id.
    if (platform::EndShowingBox(box, message, kOkButton) ||
        message.number != platform::kCommandMessage) {
        return;
    }
    // The id is in the low 16 bits of wParam, the high half carrying the notification. Id 402
    // gives row 2, while an id below 400 gives a negative row and is ignored.
    const int row = int(message.wParam & 0xFFFF) - kFirstView;
    if (row >= 0 && row < int(ShownFixtures.size())) {
        ViewLeagueFixtureSeries(ShownFixtures[row].homeSlot, ShownFixtures[row].awaySlot);
    }
}

} // namespace

void RunLeagueFixturesBox() {
    platform::RunDialog("LeagueFixturesBox", LeagueFixturesBoxProc);
}

void RunLeagueSummaryBox() {
    // The call returns when the box has closed. The window and the list are reset after it and not
    // before, since the View buttons need the list while the box is open.
    platform::RunDialog("LeagueSummaryBox", LeagueSummaryBoxProc);
    LeagueDialogWindow = platform::kNoWindow;
    ShownFixtures.clear();
}
