// The records site: its index page against a golden file, the pages it writes, and a page that
// cannot be written named while the others are written all the same.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "data/state.h"
#include "reports/html/records_site.h"
#include "shell/menu_commands.h"
#include "tests/reports/sites_fixture.h"
#include "tests/support/fixtures.h"
#include "tests/support/headless.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Lists one level only, folders as well as files, by bare name. A directory iterator promises no
// order, so the set sorts the names and two listings can be compared directly.
std::set<std::string> FilesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

class RecordsSite : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directory(site);
        BuildSiteTables(site.c_str());
        SquadTable[kMarkupSquad].results.played = 3;
        SquadTable[kFenmoor].results.played = 4;
        SquadTable[kUnnamedSquad].results.played = 9;
    }

    TempFolder folder;
    // Sits one level below the temporary folder, so a page that escapes the site shows up beside
    // it. It must stay declared after folder, which its initialiser reads.
    const fs::path site = folder / "site";
};

TEST_F(RecordsSite, TheCommandWritesTheIndexAndEveryPageItLinksBesideTheDatabase) {
    DispatchMenuCommand(1607, 0);
    EXPECT_TRUE(Headless().shownBoxes.empty());
    EXPECT_EQ(ReadFileBytes(site / "recindex.htm"),
              ReadFileBytes(FixturePath("reports/html_head.txt")) +
                  ReadFileBytes(FixturePath("reports/records_index.htm")));
    // Five names are spelled out and the loops add 6 and 25, so the site must hold exactly 36
    // files: a missing page fails the comparison just as an extra one does.
    std::set<std::string> expected = {"recindex.htm", "database.htm", "x.htm", "fen.htm",
                                      "fen_2.htm"};
    for (int n = 1; n <= 6; ++n) {
        expected.insert("rating0" + std::to_string(n) + ".htm");
    }
    for (int n = 1; n <= 25; ++n) {
        expected.insert((n < 10 ? "record0" : "record") + std::to_string(n) + ".htm");
    }
    EXPECT_EQ(FilesIn(site), expected);
    // The squad whose short name climbs out of the folder stays inside it.
    EXPECT_EQ(FilesIn(folder.path()), std::set<std::string>{"site"});
    EXPECT_NE(ReadFileBytes(site / "record05.htm").find("Most Runs in a Series"),
              std::string::npos);
}

TEST_F(RecordsSite, APageThatCannotBeWrittenIsNamedAndTheOthersAreWritten) {
    // A folder that already bears a page's name cannot be opened as a file for writing, which
    // forces the failure. One blocks the index and one an ordinary page, so both kinds are
    // covered.
    fs::create_directory(site / "record05.htm");
    fs::create_directory(site / "recindex.htm");
    EXPECT_FALSE(WriteRecordsSite());
    ASSERT_EQ(Headless().shownBoxes.size(), 1u);
    // Both failures share a single box, with the index named first.
    EXPECT_EQ(Headless().shownBoxes[0].text, "Unable to write the files:\n" +
                                                 (site / "recindex.htm").string() + "\n" +
                                                 (site / "record05.htm").string());
    EXPECT_TRUE(fs::is_regular_file(site / "record06.htm"));
    EXPECT_TRUE(fs::is_regular_file(site / "database.htm"));
    EXPECT_EQ(Headless().cursorShapes.back(), platform::CursorShape::Arrow);
}

} // namespace
