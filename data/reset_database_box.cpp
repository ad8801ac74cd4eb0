// The Reset Database box and the reset it runs.
#include "data/reset_database_box.h"

#include <algorithm>
#include <initializer_list>

#include "competition/state.h"
#include "data/database_change.h"
#include "data/database_file.h"
#include "data/database_menus.h"
#include "data/editor_modes.h"
#include "data/none.h"
#include "data/state.h"
#include "data/tables.h"
#include "platform/controls.h"
#include "platform/menu.h"
#include "platform/windows.h"

namespace {

// Clears the chosen kinds of data and saves the result as one step that either completes or leaves
// things as they were. The box turns its ticks into a bit mask; ResetDatabaseData applies the mask
// to copies of the tables, saves them, keeps them and only then sets the menus. A step that can
// fail therefore belongs before keep(). The ids of the choice boxes and the kReset bits follow one
// numbering and must change together.
constexpr int kOkButton = 150;
constexpr int kFirstChoice = 200; // the box of each choice is this id plus the choice's bit number
constexpr int kChoiceCount = 8;
// Comes right after the choices, which take 200 to 207, so it is never read into the mask.
constexpr int kEverything = 208;

constexpr std::int8_t kNormalMorale = 3;

void Enable(std::initializer_list<int> items, bool enabled) {
    for (const int item : items) {
        platform::EnableMenuItem(item, enabled);
    }
}

template <class Change> void ForEachPlayer(Change change) {
    for (int i = 0; i < TableCounts.players; ++i) {
        change(PlayerTable[i]);
    }
}

// Each bit is tested on its own, so choices combine: 5 resets morale (1) and averages (4) and
// leaves the rest.
void ClearChosenData(std::uint16_t choices) {
    if (choices & kResetMorale) {
        ForEachPlayer([](PlayerStructure& player) { player.morale = kNormalMorale; });
    }
    if (choices & kResetInjuries) {
        ForEachPlayer([](PlayerStructure& player) { player.injuryTests = 0; });
    }
    if (choices & kResetAverages) {
        ForEachPlayer(ClearRatingsAndCareer);
    }
    if (choices & kResetRecords) {
        for (int i = 0; i < TableCounts.records; ++i) {
            InitRecordsStructure(RecordsTable[i]);
        }
    }
    if (choices & kResetGroundResults) {
        for (int i = 0; i < TableCounts.grounds; ++i) {
            ClearGroundResults(GroundTable[i]);
        }
    }
    if (choices & kResetSquadResults) {
        for (int i = 0; i < TableCounts.squads; ++i) {
            ClearSquadResults(SquadTable[i]);
        }
        // Countries have no choice of their own; their results are cleared along with the squads'.
        for (int i = 0; i < TableCounts.countries; ++i) {
            ClearCountryResults(CountryTable[i]);
        }
    }
    if (choices & kResetSeries) {
        InitSeriesStructure(CurrentSeries);
    }
    if (choices & kResetLeague) {
        InitLeagueStructure(CurrentLeague);
        // Nothing is left of the league, so none exists or runs any more.
        CurrentLeague.kind = 0;
        // This flag is set as well as the kind, so that code asking either one finds no league
        // still running.
        LeagueComplete = 1;
    }
}

// The series has a Test still to start: its last Test has not begun.
bool SeriesHasTestToStart() {
    const int tests = std::min<int>(CurrentSeries.testCount, kMaxSeriesTests);
    // Without this an empty series would read the element before the first Test.
    if (tests <= 0) {
        return false;
    }
    const TestStructure& last = CurrentSeries.tests[tests - 1];
    // All three must be none, so a last Test that has only its ground set already counts as begun.
    return IsNone16(last.ground) && IsNone16(last.tossWinner) && IsNone16(last.winner);
}

// Has to run after the data is cleared, because the league part looks at CurrentSeries as the
// reset has left it.
void SetMenusAfterReset(std::uint16_t choices) {
    if (choices & kResetAverages) {
        GreyPlayerRatingsItems();
    }
    if (choices & kResetRecords) {
        GreyRecordListItems();
    }
    if (choices & kResetSeries) {
        Enable({1201, 1220, 2002}, true);
        Enable({2000, 1202, 1203, 1205}, false);
    }
    if (choices & kResetLeague) {
        Enable({1800, 2003}, true);
        // The league's own commands have nothing left to show, write or play.
        Enable({2001, 1801, 1802, 1803, 1804, 1805, 1806, 1810}, false);
        // A league between its fixtures left a finished series: a new one may start.
        if (!SeriesHasTestToStart()) {
            Enable({1201, 1220, 2002}, true);
        }
    }
    platform::RepaintWindow(platform::MainWindow());
}

void CheckEveryChoice(platform::WindowId box) {
    // Only ever ticks, so choosing Everything a second time does not untick the boxes.
    for (int i = 0; i < kChoiceCount; ++i) {
        platform::CheckControl(box, kFirstChoice + i, true);
    }
}

std::uint16_t ReadResetDatabaseChoices(platform::WindowId box) {
    std::uint16_t choices = 0;
    for (int i = 0; i < kChoiceCount; ++i) {
        if (platform::IsControlChecked(box, kFirstChoice + i)) {
            // Box 200 gives 1, box 203 gives 8 and box 207 gives 128, so ticking the first two of
            // these makes 9.
            choices = std::uint16_t(choices | (1u << i));
        }
    }
    return choices;
}

// The choices ticked when OK ended the box; none when it was cancelled.
std::uint16_t RunResetDatabaseBox() {
    // Stays 0 unless the OK handler below fills it, which is how a cancelled box comes to clear
    // nothing.
    std::uint16_t choices = 0;
    RunEditorBox(
        "ResetDatabaseBox", [](platform::WindowId box) { platform::FocusControl(box, kOkButton); },
        [&choices](platform::WindowId box) {
            choices = ReadResetDatabaseChoices(box);
            return kEditChanged;
        },
        [](platform::WindowId box, const platform::Message& message) {
            if (message.number != platform::kCommandMessage) {
                return;
            }
            const int id = platform::CommandIdOf(message);
            if (id == kEverything) {
                CheckEveryChoice(box);
            } else if (id >= kFirstChoice && id < kFirstChoice + kChoiceCount) {
                // The tick is flipped here by hand. A control that also flipped itself would undo
                // this, and the click would seem to do nothing.
                platform::CheckControl(box, id, !platform::IsControlChecked(box, id));
            }
        });
    return choices;
}

} // namespace

int ResetDatabaseData(std::uint16_t choices) {
    // Nothing chosen counts as done, so a cancelled box neither copies the tables nor saves the
    // database.
    if (choices == 0) {
        return 1;
    }
    DatabaseChange change;
    if (!change.workOnCopies()) {
        return 0;
    }
    // Must follow workOnCopies(), or the clearing would fall on the real tables with nothing to go
    // back to.
    ClearChosenData(choices);
    // Saved before keep(), so when the save fails the function returns with the change not kept
    // and the menus untouched.
    if (SaveDatabase(DatabasePath) == 0) {
        return 0;
    }
    change.keep();
    SetMenusAfterReset(choices);
    return 1;
}

void ResetDatabase() {
    ResetDatabaseData(RunResetDatabaseBox());
    Enable({1001, 1002}, false);
}
