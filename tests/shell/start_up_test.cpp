// The steps of start-up on the headless back end: the options, the window's size, the database
// choice and load, the menus the records enable, and the title screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/database_file.h"
#include "data/state.h"
#include "data/tables.h"
#include "engine/state.h"
#include "platform/menu.h"
#include "platform/windows.h"
#include "shell/main_window.h"
#include "shell/start_up.h"
#include "shell/state.h"
#include "shell/title_screen.h"
#include "tests/support/headless.h"
#include "tests/support/temp_folder.h"

namespace {

// Each case runs start-up steps on the headless platform and reads the outcome from what that back
// end recorded: window rectangles, file dialogs, message boxes, menu states and draw calls. The
// fixture makes a temporary folder the configuration home and creates the main window first, so a
// case begins with a window to size or paint. The steps take their input from globals such as
// Options, DatabasePath and RecordsTable and leave their results in them, so the cases set and
// check these directly.
class StartUp : public ::testing::Test {
  protected:
    void SetUp() override {
        folder.useAsConfigHome();
        platform::CreateMainWindow(
            {"Quillmont", {0, 0, 640, 480}, {0, 128, 0}, "Zovurid", ZovuridProc});
    }

    // A database of a few records at a path of the test's folder.
    std::filesystem::path SmallDatabase() {
        // The first number, 12, is the one seen again as TableCounts.players once the saved file
        // is loaded.
        EXPECT_EQ(ReallocateAndInitTables(NumberStructure{12, 2, 2, 3, 10, 0, 0}), 1);
        const std::filesystem::path path = folder / "Small.db";
        EXPECT_EQ(SaveDatabase(path), 1);
        // With the tables freed after the save, a later load has to build its own from the file.
        FreeTables();
        return path;
    }

    // Collects the texts in the order drawn; the window of each call is ignored, so texts from
    // different windows would be mixed.
    std::vector<std::string> DrawnTexts() const {
        std::vector<std::string> texts;
        for (const auto& [window, call] : Headless().drawCalls) {
            if (call.kind == platform::DrawCall::Kind::Text) {
                texts.push_back(call.text);
            }
        }
        return texts;
    }

    TempFolder folder;
};

TEST_F(StartUp, TheWindowTakesTheSizeOfTheOptionWithinTheScreen) {
    Headless().screen = {1024, 768};
    LoadStartUpOptions();
    EXPECT_EQ(Options.testDays, 5);
    SizeMainWindow(false);
    const platform::Rect rect = platform::WindowRectangle(platform::MainWindow());
    EXPECT_EQ(rect.left, 0);
    EXPECT_EQ(rect.width(), 1024);
    EXPECT_EQ(rect.height(), 768);
    EXPECT_EQ(LayoutWidth, 1024);

    Options.resolution = 2;
    SizeMainWindow(true);
    const platform::Rect smaller = platform::WindowRectangle(platform::MainWindow());
    // A window of 800 by 600 is centred on the screen: (1024 - 800) / 2 = 112 and (768 - 600) / 2
    // = 84.
    EXPECT_EQ(smaller.left, 112);
    EXPECT_EQ(smaller.top, 84);
    EXPECT_EQ(LayoutWidth, 800);
}

TEST_F(StartUp, CancellingTheDatabaseChoiceEndsTheStartUp) {
    // No answer is queued in fileAnswers, which the headless dialog takes as a cancel.
    EXPECT_FALSE(PickDatabaseFile());
    ASSERT_EQ(Headless().shownFileDialogs.size(), 1u);
    EXPECT_EQ(Headless().shownFileDialogs[0].fileName, "Quillmont Test Database.db");
    EXPECT_TRUE(Headless().shownFileDialogs[0].open);
    EXPECT_TRUE(DatabasePath.empty());
}

TEST_F(StartUp, TheChosenDatabaseIsLoadedIntoNewTables) {
    const std::filesystem::path path = SmallDatabase();
    // The counts go back to their start-up values, so the check after the load sees what the file
    // brought.
    TableCounts = StartUpTableCounts();
    Headless().fileAnswers.push_back({path, 1});
    ASSERT_TRUE(PickDatabaseFile());
    EXPECT_EQ(DatabasePath, path);
    ASSERT_TRUE(LoadChosenDatabase());
    EXPECT_EQ(TableCounts.players, 12);
    // 65535 is -1 in sixteen bits and lies outside the Tests of a series, so no Test is current
    // after a load.
    EXPECT_EQ(Current.testIndex, 65535);

    DatabasePath = folder / "gone.db";
    EXPECT_FALSE(LoadChosenDatabase());
    EXPECT_EQ(Headless().shownBoxes.back().text, "Database not found.");
}

TEST_F(StartUp, RecordedDataEnablesItsListsAndASavedPositionReadData) {
    platform::SetMainMenu(
        {{"&Records",
          0,
          "",
          false,
          false,
          {{"Ratings", 1610, "", false, true, {}},
           {"Highest Innings", 1620, "", false, true, {}},
           {"All Records", 1601, "", false, true, {}},
           {"Most Runs in a Series", 1623, "", false, true, {}}}},
         {"&File", 0, "", false, false, {{"Read Data", 1001, "", false, true, {}}}}},
        {});
    ASSERT_EQ(ReallocateAndInitTables(NumberStructure{12, 2, 2, 3, 10, 0, 0}), 1);
    DatabasePath = folder / "Small.db";
    EnableMenusForRecordedData();
    // The records are fresh and no Small.dat lies beside the database yet, so nothing is on offer.
    for (const int id : {1610, 1620, 1601, 1623, 1001}) {
        EXPECT_TRUE(platform::IsMenuItemGreyed(id)) << id;
    }
    // A holder's squad marks a record as held. This one enables Ratings and Highest Innings, while
    // All Records stays greyed until the series record below has a holder too.
    RecordsTable[0].highestInnings.holder.squad = 1;
    // The saved position is looked for under the database's name with .dat in place of .db; this
    // one word is enough to enable Read Data.
    WriteFileBytes(folder / "Small.dat", "position");
    EnableMenusForRecordedData();
    EXPECT_FALSE(platform::IsMenuItemGreyed(1610));
    EXPECT_FALSE(platform::IsMenuItemGreyed(1620));
    EXPECT_TRUE(platform::IsMenuItemGreyed(1601));
    EXPECT_FALSE(platform::IsMenuItemGreyed(1001));
    // Squad 0 is a real holder, so a record without one has to carry some other value.
    RecordsTable[0].mostRunsSeries.holder.squad = 0;
    EnableMenusForRecordedData();
    EXPECT_FALSE(platform::IsMenuItemGreyed(1601));
    EXPECT_FALSE(platform::IsMenuItemGreyed(1623));
}

TEST_F(StartUp, TheTitleScreenShowsTheTitleVersionAndNextStep) {
    ASSERT_EQ(ReallocateAndInitTables(NumberStructure{12, 2, 2, 3, 10, 0, 0}), 1);
    SetDefaultOptions(Options);
    // A set flag asks for an erase: the paint then begins with a fill and leaves the flag at 0.
    MainWindowEraseFlag = 1;
    PaintTitleScreen();
    EXPECT_EQ(DrawnTexts(), (std::vector<std::string>{"Quill", "mont", "v2.01",
                                                      "Press Ctrl+N to start a new Series.",
                                                      "Press Ctrl+L to start a new League."}));
    ASSERT_FALSE(Headless().drawCalls.empty());
    EXPECT_EQ(Headless().drawCalls.front().second.kind, platform::DrawCall::Kind::FillRect);
    EXPECT_EQ(MainWindowEraseFlag, 0);
}

} // namespace
