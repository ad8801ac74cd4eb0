// The Archive menu: a series archived to the file chosen, and an archived series shown again
// through its summary from its own squads, also over another database.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "data/series_copies.h"
#include "data/state.h"
#include "data/tables.h"
#include "platform/controls.h"
#include "platform/menu.h"
#include "platform/message_queue.h"
#include "shell/menu_commands.h"
#include "shell/series_runner.h"
#include "tests/engine/starter_series_fixture.h"
#include "tests/support/headless.h"

namespace {

using platform::MenuItemState;

// Runs menu commands 2000, which archives the current series, and 2002, which shows an archived
// one, against a headless main window. A test queues its file answer and any dialog script first,
// since ChooseCommand drains the message queue and returns only when the command has run. Results
// are read from the recorded dialogs and boxes, the menu item states and the shared globals
// CurrentSeries and Current.
void ChooseCommand(int command) {
    platform::ChooseMenuCommand(command);
    while (platform::DeliverOneMessage()) {
    }
}

// Passing the length keeps the zero bytes, so comparing two results covers the whole structure,
// not just the text before the first zero.
std::string SeriesBytes() {
    return std::string(reinterpret_cast<const char*>(&CurrentSeries), sizeof CurrentSeries);
}

class ArchiveCommands : public StarterSeries {
  protected:
    void SetUp() override {
        SetUpSeries(1, 4, 2, 3);
        // A fatal failure here ends SetUp, and googletest then skips the test body.
        ASSERT_TRUE(StoreSeriesTeams());
        OpenUnattendedMainWindow();
        InstallMainMenu();
        PlaySeriesUnattended();
        // As a finished series leaves the menu.
        platform::EnableMenuItem(2000, true);
        archive = folder / "Finished.ser";
    }

    std::filesystem::path archive;
};

TEST_F(ArchiveCommands, ArchiveSeriesWritesTheSeriesToTheFileChosen) {
    Headless().fileAnswers.push_back({archive, 1});
    ChooseCommand(2000);
    ASSERT_EQ(Headless().shownFileDialogs.size(), 1u);
    EXPECT_FALSE(Headless().shownFileDialogs[0].open);
    EXPECT_EQ(Headless().shownFileDialogs[0].fileName, "Series.ser");
    EXPECT_EQ(Headless().shownFileDialogs[0].folder, folder.path());
    EXPECT_EQ(ReadFileBytes(archive), SeriesBytes());
    EXPECT_EQ(Headless().shownBoxes.back().text, "Current Series successfully Archived.");

    // Cancelled, nothing is written and nothing said.
    std::filesystem::remove(archive);
    Headless().shownBoxes.clear();
    // No file answer is queued this time, which is what stands for cancelling.
    ChooseCommand(2000);
    EXPECT_EQ(Headless().shownFileDialogs.size(), 2u);
    EXPECT_TRUE(Headless().shownBoxes.empty());
    EXPECT_FALSE(std::filesystem::exists(archive));
}

TEST_F(ArchiveCommands, AnArchivedSeriesIsShownFromItsOwnSquadsOverAnotherDatabase) {
    // Copied as strings now, because the tables are reallocated below. Slots 1 and 4 are the teams
    // given to SetUpSeries.
    const std::string home(SquadTable[1].name), away(SquadTable[4].name);
    Headless().fileAnswers.push_back({archive, 1});
    ChooseCommand(2000);
    const std::string archived = SeriesBytes();

    // Another database, whose squads of the same slots have other names.
    ASSERT_EQ(ReallocateAndInitTables(NumberStructure{40, 6, 6, 20, 10, 0, 0}), 1);
    // Cleared, like item 1205 below, so that the final checks prove the command set them.
    Current.useSeriesCopies = 0;
    platform::EnableMenuItem(1205, false);
    std::string title;
    Headless().fileAnswers.push_back({archive, 1});
    // The title must be read before the click that ends the box. The lambda writes to a local that
    // outlives the command.
    Headless().dialogScripts.push_back(
        {"SeriesSummaryBox",
         {platform::DialogAction::look(
              [&title](platform::WindowId box) { title = platform::WindowText(box); }),
          platform::DialogAction::click(150)}});
    ChooseCommand(2002);
    EXPECT_TRUE(Headless().shownFileDialogs.back().open);
    EXPECT_EQ(Headless().shownFileDialogs.back().fileName, "Series.ser");
    EXPECT_TRUE(Headless().scriptFaults.empty());
    EXPECT_EQ(title, home + " vs " + away + " - Series Summary");
    // offsetof finds the tests inside the flat copy, so only that member is compared.
    EXPECT_EQ(std::memcmp(&CurrentSeries.tests, archived.data() + offsetof(SeriesStructure, tests),
                          sizeof CurrentSeries.tests),
              0);
    EXPECT_EQ(Current.useSeriesCopies, 1);
    EXPECT_EQ(platform::MenuItemStateOf(1205), MenuItemState::Enabled);
    EXPECT_EQ(platform::MenuItemStateOf(2000), MenuItemState::Greyed);
}

TEST_F(ArchiveCommands, AnArchiveThatCannotBeReadShowsNothingAndChangesNothing) {
    // The file exists, so it is its content that fails to be read.
    WriteFileBytes(archive, std::string(1000, 'x'));
    platform::EnableMenuItem(1205, false);
    const std::string series = SeriesBytes();
    Headless().fileAnswers.push_back({archive, 1});
    ChooseCommand(2002);
    ASSERT_EQ(Headless().shownBoxes.size(), 1u);
    EXPECT_EQ(Headless().shownBoxes[0].text, "Unable to read Series Data.");
    EXPECT_TRUE(Headless().shownDialogs.empty());
    EXPECT_EQ(SeriesBytes(), series);
    EXPECT_EQ(Current.useSeriesCopies, 0);
    EXPECT_EQ(platform::MenuItemStateOf(1205), MenuItemState::Greyed);
    // A series shown successfully greys this item; a failed read must leave it as SetUp did.
    EXPECT_EQ(platform::MenuItemStateOf(2000), MenuItemState::Enabled);
}

} // namespace
