// The pages the program writes, opened in headless Chromium: every link of every page leads to a
// page that was written, and names that hold markup show as the text they are.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "data/program_info.h"
#include "data/state.h"
#include "reports/html/database_html.h"
#include "reports/html/records_site.h"
#include "tests/reports/sites_fixture.h"
#include "tests/support/chromium.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

using Walk = std::map<std::string, WalkedPage>;

// The pictures of the index pages are kept in the build folder, to be looked at.
fs::path SiteShot(const std::string& name) {
    fs::create_directories(ZOVURID_SITE_SHOTS);
    return fs::path(ZOVURID_SITE_SHOTS) / name;
}

// Names of the fixture hold these elements as text; a page that makes them elements lets markup
// from the records through.
bool HoldsMarkupFromRecords(const WalkedPage& page) {
    return page.tags.count("i") != 0 || page.tags.count("b") != 0;
}

bool HasHeading(const WalkedPage& page, const std::string& element, const std::string& text) {
    return std::find(page.headings.begin(), page.headings.end(), std::pair(element, text)) !=
           page.headings.end();
}

const WalkedLink* LinkShowing(const WalkedPage& page, const std::string& text) {
    const auto it = std::find_if(page.links.begin(), page.links.end(),
                                 [&](const WalkedLink& link) { return link.text == text; });
    return it == page.links.end() ? nullptr : &*it;
}

// Every page reached opened; every link leads to a page of the folder that opened, at an anchor
// it holds, or to the program's home page; every page of the folder was reached.
void ExpectEveryLinkLeadsToAWrittenPage(const Walk& walk, const fs::path& folder) {
    const std::string inside = FileUrl(folder) + "/";
    for (const auto& [url, page] : walk) {
        EXPECT_TRUE(page.opened) << url;
        EXPECT_FALSE(HoldsMarkupFromRecords(page)) << url;
        for (const WalkedLink& link : page.links) {
            if (link.target == kHomePageAddress) {
                continue;
            }
            const std::size_t hash = link.target.find('#');
            const std::string target = link.target.substr(0, hash);
            EXPECT_EQ(target.rfind(inside, 0), 0u) << url << " links " << link.target;
            const auto reached = walk.find(target);
            ASSERT_NE(reached, walk.end()) << url << " links " << link.target;
            EXPECT_TRUE(reached->second.opened) << url << " links " << link.target;
            if (hash != std::string::npos) {
                EXPECT_EQ(reached->second.anchors.count(link.target.substr(hash + 1)), 1u)
                    << url << " links " << link.target;
            }
        }
    }
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".htm") {
            EXPECT_EQ(walk.count(FileUrl(entry.path())), 1u) << entry.path() << " is not linked";
        }
    }
}

class PagesInChromium : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(ChromiumInstalled()) << "chromium is not installed; ./dev.sh test installs it";
        fs::create_directory(site);
        BuildSiteTables(site.c_str());
    }

    TempFolder folder;
    const fs::path site = folder / "site";
};

TEST_F(PagesInChromium, TheDatabasePageShowsItsNamesAsText) {
    ASSERT_TRUE(WriteDatabaseHtml());
    const Walk walk = WalkSite({site / "data.htm"});
    const WalkedPage& page = walk.at(FileUrl(site / "data.htm"));
    ASSERT_TRUE(page.opened);
    EXPECT_FALSE(HoldsMarkupFromRecords(page));
    EXPECT_TRUE(HasHeading(page, "h4", "Tarn & <i>Co</i> [../x]"));
}

TEST_F(PagesInChromium, EveryLinkOfTheRecordsSiteLeadsToAWrittenPage) {
    ASSERT_TRUE(WriteRecordsSite());
    const Walk walk = WalkSite({site / "recindex.htm"});
    ExpectEveryLinkLeadsToAWrittenPage(walk, site);
    EXPECT_EQ(walk.size(), 36u);
    const WalkedPage& index = walk.at(FileUrl(site / "recindex.htm"));
    const WalkedLink* markup = LinkShowing(index, "Tarn & <i>Co</i>");
    ASSERT_NE(markup, nullptr);
    EXPECT_EQ(markup->target, FileUrl(site / "x.htm"));
    EXPECT_TRUE(HasHeading(walk.at(markup->target), "h3", "Tarn & <i>Co</i>"));
    EXPECT_TRUE(Screenshot(site / "recindex.htm", SiteShot("recindex.png")));
}

} // namespace
