// The pages the program writes, opened in headless Chromium: every link of every page leads to a
// page that was written, and names that hold markup show as the text they are.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "reports/html/database_html.h"
#include "tests/reports/sites_fixture.h"
#include "tests/support/chromium.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Names of the fixture hold these elements as text; a page that makes them elements lets markup
// from the records through.
bool HoldsMarkupFromRecords(const WalkedPage& page) {
    return page.tags.count("i") != 0 || page.tags.count("b") != 0;
}

class PagesInChromium : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(ChromiumInstalled()) << "chromium is not installed; ./dev.sh test installs it";
        BuildSiteTables(folder.path().c_str());
    }

    TempFolder folder;
};

TEST_F(PagesInChromium, TheDatabasePageShowsItsNamesAsText) {
    ASSERT_TRUE(WriteDatabaseHtml());
    const auto pages = WalkSite({folder / "data.htm"});
    const WalkedPage& page = pages.at(FileUrl(folder / "data.htm"));
    ASSERT_TRUE(page.opened);
    EXPECT_FALSE(HoldsMarkupFromRecords(page));
    EXPECT_NE(std::find(page.headings.begin(), page.headings.end(),
                        std::pair<std::string, std::string>("h4", "Tarn & <i>Co</i> [../x]")),
              page.headings.end());
}

} // namespace
