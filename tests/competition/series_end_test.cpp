// The end of a series outside a league: its record lists, its summary, the menu and the saved
// database; and the end of a replay, which saves nothing and puts the series back.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "competition/series_end.h"
#include "competition/state.h"
#include "data/database_file.h"
#include "data/series_copies.h"
#include "data/state.h"
#include "data/text_field.h"
#include "platform/controls.h"
#include "platform/menu.h"
#include "resources/main_menu.h"
#include "shell/series_runner.h"
#include "tests/engine/starter_series_fixture.h"
#include "tests/support/headless.h"

namespace {

using platform::DialogAction;

// Plays a short series unattended, calls EndSeries and compares the global state before and after
// it. The tests queue a script for the summary dialog first, since EndSeries opens that dialog
// itself, and then read the recorded dialogs and boxes, the menu, the record table and the
// database file. The record table is copied into a vector, because the live one is changed by
// EndSeries and replaced when the database is loaded again.
std::vector<RecordsStructure> Records() {
    return {RecordsTable, RecordsTable + TableCounts.records};
}

// Compares raw bytes, padding included, after the sizes, so memcmp never reads beyond the shorter
// vector.
bool SameRecords(const std::vector<RecordsStructure>& a, const std::vector<RecordsStructure>& b) {
    return a.size() == b.size() &&
           std::memcmp(a.data(), b.data(), a.size() * sizeof(RecordsStructure)) == 0;
}

class SeriesEnd : public StarterSeries {
  protected:
    void SetUp() override {
        SetUpSeries(0, 1, 1, 11);
        ASSERT_TRUE(StoreSeriesTeams());
        OpenUnattendedMainWindow();
        // EndSeries greys and enables menu items, so a real menu has to be in place.
        platform::SetMainMenu(resources::MainMenuResource(), {});
        Current.testIndex = 0;
        PlaySeriesUnattended();
        // Playing the series may leave boxes and dialogs on record. Clearing them means the tests
        // count only what EndSeries shows.
        Headless().shownBoxes.clear();
        Headless().shownDialogs.clear();
    }

    // The summary the series end shows, closed at once.
    static void ScriptSummary() {
        Headless().dialogScripts.push_back({"SeriesSummaryBox", {DialogAction::click(150)}});
    }

    static void ExpectMenu(std::initializer_list<int> items, bool greyed) {
        for (const int item : items) {
            EXPECT_EQ(platform::IsMenuItemGreyed(item), greyed) << item;
        }
    }
};

TEST_F(SeriesEnd, ASeriesEndsWithItsRecordsItsSummaryTheMenuAndTheDatabaseSaved) {
    std::filesystem::path position = DatabasePath;
    position.replace_extension(".dat");
    WriteFileBytes(position, "saved");
    // The name in the header now differs from the file's own. The save has to go to DatabasePath
    // and must not create a file under the header's name.
    SetTextField(DbHeader.name, "Another Name.db");
    // Items 1201, 1220 and 1001 start greyed and have to end enabled, and 1002 below starts
    // enabled and has to end greyed, so those checks cannot pass by leaving the menu alone.
    for (const int item : {1201, 1220, 1204, 1001}) {
        platform::EnableMenuItem(item, false);
    }
    platform::EnableMenuItem(1002, true);
    const std::vector<RecordsStructure> before = Records();
    ScriptSummary();
    EndSeries();
    EXPECT_EQ(Headless().shownDialogs, std::vector<std::string>{"SeriesSummaryBox"});
    EXPECT_TRUE(Headless().shownBoxes.empty());
    EXPECT_FALSE(SameRecords(before, Records()));
    ExpectMenu({1201, 1220, 2000, 2002, 1601, 1605, 1623, 1632, 1642, 1646, 1652, 1901, 1904, 1909,
                1910, 1800, 2003, 1001},
               false);
    ExpectMenu({1202, 1203, 1204, 1002, 2001}, true);
    // EXPECT_EQ takes its arguments by reference; the int copy keeps it from binding to the field
    // itself.
    const int testIndex = Current.testIndex;
    EXPECT_EQ(testIndex, 65535);
    EXPECT_FALSE(std::filesystem::exists(folder / "Another Name.db"));
    // Loading overwrites PlayerTable, so the players and records are copied first and then
    // compared with what comes back from the file.
    const auto players = std::make_unique<PlayerStructure[]>(TableCounts.players);
    std::memcpy(players.get(), PlayerTable, TableCounts.players * sizeof(PlayerStructure));
    const std::vector<RecordsStructure> saved = Records();
    ASSERT_EQ(LoadDatabase(DatabasePath), 1);
    EXPECT_EQ(
        std::memcmp(players.get(), PlayerTable, TableCounts.players * sizeof(PlayerStructure)), 0);
    EXPECT_TRUE(SameRecords(saved, Records()));
}

TEST_F(SeriesEnd, ADatabaseThatCannotBeSavedIsReportedAndTheSeriesStillEnds) {
    // The folder "gone" is not created here, so the file cannot be written. The failure costs one
    // message box, and the menu and Test index still change as usual.
    DatabasePath = folder / "gone" / "x.db";
    ScriptSummary();
    EndSeries();
    ASSERT_EQ(Headless().shownBoxes.size(), 1u);
    EXPECT_EQ(Headless().shownBoxes[0].title, "Saving Error");
    EXPECT_FALSE(platform::IsMenuItemGreyed(1201));
    const int testIndex = Current.testIndex;
    EXPECT_EQ(testIndex, 65535);
}

TEST_F(SeriesEnd, TheEndOfAReplayPutsTheSeriesBackAndKeepsTheNameOfItsNewBallByBallFile) {
    const auto series = std::make_unique<SeriesStructure>(CurrentSeries);
    // The saved state is taken before the replay's changes below, so anything EndSeries fails to
    // restore shows up as a difference.
    SavedSeries = CurrentSeries;
    SavedCurrent = Current;
    SavedTest = CurrentTest;
    SavedInnings = CurrentInnings;
    ReplayState = 1;
    CurrentSeries.sideControl[0] = kReplayedSide;
    CurrentSeries.sideControl[1] = kReplayedSide;
    SetTextField(CurrentSeries.tests[0].status, "In progress. [Replay]");
    SetTextField(CurrentSeries.ballByBallNames[0], "BBB00007.TXT");
    Current.day = 4;
    // Cleared so that the final comparison with SavedTest proves the pointer was restored.
    CurrentTest = nullptr;
    const std::vector<RecordsStructure> before = Records();
    // The look has to come before the click that closes the box. It checks that control 900 is
    // hidden at the end of a replay.
    Headless().dialogScripts.push_back({"SeriesSummaryBox",
                                        {DialogAction::look([](platform::WindowId box) {
                                             EXPECT_FALSE(platform::IsControlVisible(box, 900));
                                         }),
                                         DialogAction::click(150)}});
    EndSeries();
    EXPECT_TRUE(Headless().scriptFaults.empty());
    // A replay adds no records and writes no database file.
    EXPECT_TRUE(SameRecords(before, Records()));
    EXPECT_FALSE(std::filesystem::exists(DatabasePath));
    EXPECT_EQ(ReplayState, 0);
    // The new ball-by-ball name is the one change meant to survive. Putting it into the expected
    // copy lets the whole structure be compared at once.
    SetTextField(series->ballByBallNames[0], "BBB00007.TXT");
    EXPECT_EQ(std::memcmp(&CurrentSeries, series.get(), sizeof CurrentSeries), 0);
    // The state of play comes back as it was saved, with no Test of the finished series current.
    const int day = Current.day, savedDay = SavedCurrent.day;
    const int testIndex = Current.testIndex, savedIndex = SavedCurrent.testIndex;
    EXPECT_EQ(day, savedDay);
    EXPECT_EQ(savedIndex, 1);
    EXPECT_EQ(testIndex, 65535);
    EXPECT_EQ(CurrentTest, SavedTest);
}

TEST_F(SeriesEnd, AReplayNotAskedForInTheSummaryGivesBothSidesToTheComputer) {
    // ReplayState is not set here, so this is an ordinary series end with both sides still marked
    // as replayed. EndSeries has to turn both marks into the computer captain.
    CurrentSeries.sideControl[0] = kReplayedSide;
    CurrentSeries.sideControl[1] = kReplayedSide;
    ScriptSummary();
    EndSeries();
    const int home = CurrentSeries.sideControl[0], away = CurrentSeries.sideControl[1];
    EXPECT_EQ(home, kComputerCaptain);
    EXPECT_EQ(away, kComputerCaptain);
}

} // namespace
