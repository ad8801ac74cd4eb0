// The file choices: what the dialog is asked to show and what the caller gets back.
#include <gtest/gtest.h>

#include "data/state.h"
#include "reports/file_choice.h"
#include "reports/state.h"
#include "tests/support/headless.h"
#include "tests/support/temp_folder.h"

namespace {

TEST(FileChoice, ASaveDialogStartsBesideTheDatabaseWithTheTypeOfItsName) {
    TempFolder folder;
    // Set before the choice, because the dialog's starting folder is taken from the database's
    // path.
    DatabasePath = folder / "Test.db";
    Headless().fileAnswers.push_back({folder / "Averages.txt", 1});
    EXPECT_EQ(ChooseFileName("Averages.txt", false), 1);
    EXPECT_EQ(CurrentFileName, folder / "Averages.txt");
    // An assertion that stops the test, since the next line reads the first element.
    ASSERT_EQ(Headless().shownFileDialogs.size(), 1u);
    const platform::FileDialogRequest& shown = Headless().shownFileDialogs[0];
    EXPECT_FALSE(shown.open);
    EXPECT_EQ(shown.folder, folder.path());
    EXPECT_EQ(shown.fileName, "Averages.txt");
    EXPECT_EQ(shown.defaultExtension, "txt");
    ASSERT_EQ(shown.filters.size(), 2u);
    EXPECT_EQ(shown.filters[0].description, "Text Files (*.txt)");
    EXPECT_EQ(shown.filters[1].description, "All Files (*.*)");
}

TEST(FileChoice, CancellingAnyDialogEmptiesTheChosenFile) {
    // An old name is put in first, so that an empty one afterwards proves the call cleared it.
    CurrentFileName = "/somewhere/old.txt";
    // No answer is queued here, which counts as cancelling.
    EXPECT_EQ(ChooseDatabaseFileName("Quillmont Test Database.db", true), 0);
    EXPECT_TRUE(CurrentFileName.empty());
    CurrentFileName = "/somewhere/old.dat";
    EXPECT_EQ(ChooseNumberFile(), 0);
    EXPECT_TRUE(CurrentFileName.empty());
    ASSERT_EQ(Headless().shownFileDialogs.size(), 2u);
    EXPECT_TRUE(Headless().shownFileDialogs[0].open);
    EXPECT_EQ(Headless().shownFileDialogs[0].filters[0].description, "Quillmont Database (*.db)");
    EXPECT_EQ(Headless().shownFileDialogs[1].fileName, "NUMBER.DAT");
    // Unlike the save dialog above, this one starts in the current folder.
    EXPECT_EQ(Headless().shownFileDialogs[1].folder, std::filesystem::current_path());
}

TEST(FileChoice, TheAllFilesFilterIsReportedAsTheSecond) {
    Headless().fileAnswers.push_back({"/tmp/League.anything", 2});
    EXPECT_EQ(ChooseLeagueFileName("League.lea", true), 2);
    EXPECT_EQ(CurrentFileName, "/tmp/League.anything");
}

} // namespace
