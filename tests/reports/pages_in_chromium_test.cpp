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
#include "shell/menu_commands.h"
#include "tests/reports/pbm_league_fixture.h"
#include "tests/reports/sites_fixture.h"
#include "tests/support/chromium.h"
#include "tests/support/headless.h"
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

void ExpectChromium() {
    ASSERT_TRUE(ChromiumInstalled()) << "chromium is not installed; ./dev.sh test installs it";
}

class PagesInChromium : public ::testing::Test {
  protected:
    void SetUp() override {
        ExpectChromium();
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

class LeagueSitesInChromium : public PlayedLeague {
  protected:
    void SetUp() override {
        ExpectChromium();
        PlayedLeague::SetUp();
    }

    // The command's notice, shown once the site was written.
    void ExpectNotice(const std::string& text, const std::string& title) const {
        ASSERT_FALSE(Headless().shownBoxes.empty());
        EXPECT_EQ(Headless().shownBoxes.back().text, text);
        EXPECT_EQ(Headless().shownBoxes.back().title, title);
    }
};

TEST_F(LeagueSitesInChromium, EveryLinkOfThePlayByMailSiteLeadsToAWrittenPage) {
    PlayPbmLeague();
    DispatchMenuCommand(1805, 0);
    ExpectNotice("Index file is pbmindex.htm", "Quillmont PBM/PBeM/Office Pool League");
    const Walk walk = WalkSite({site / "pbmindex.htm"});
    ExpectEveryLinkLeadsToAWrittenPage(walk, site);
    // The index, table, fixtures, 27 lists, two squads, two rounds and their Tests.
    EXPECT_EQ(walk.size(), 36u);
    const WalkedPage& index = walk.at(FileUrl(site / "pbmindex.htm"));
    EXPECT_TRUE(HasHeading(index, "h2", "Cup of Tarn"));
    const WalkedLink* markup = LinkShowing(index, kMarkupName);
    ASSERT_NE(markup, nullptr);
    EXPECT_EQ(markup->target, FileUrl(site / "x.htm"));
    const WalkedPage& round = walk.at(FileUrl(site / "round01.htm"));
    ASSERT_NE(LinkShowing(round, std::string(kMarkupName) + " vs " + kFenmoorName), nullptr);
    EXPECT_EQ(FilesIn(folder.path()), std::set<std::string>{"db"});
    EXPECT_TRUE(Screenshot(site / "pbmindex.htm", SiteShot("pbmindex.png")));
    EXPECT_TRUE(Screenshot(site / "round01.htm", SiteShot("pbmround01.png")));
}

// The index links every round played; a round whose pages were not wanted when it ended gets
// them with the next site.
TEST_F(LeagueSitesInChromium, ARoundWithoutPagesOfItsOwnGetsThemWithTheNextSite) {
    PlayPbmLeague({}, {false, true});
    const Walk walk = WalkSite({site / "pbmindex.htm"});
    ExpectEveryLinkLeadsToAWrittenPage(walk, site);
    for (const char* page : {"round01.htm", "test0001.htm", "round02.htm", "test0010.htm"}) {
        EXPECT_TRUE(walk.at(FileUrl(site / page)).opened) << page;
    }
}

TEST_F(LeagueSitesInChromium, EveryLinkOfTheLeagueSiteLeadsToAWrittenPage) {
    PlayLeagueOfSeries();
    Options.outputBits |= kExtendedLeagueHtml | kExtendedSeriesHtml;
    DispatchMenuCommand(1805, 0);
    ExpectNotice("Index file is leaindex.htm", "Quillmont League");
    const Walk walk = WalkSite({site / "leaindex.htm"});
    ExpectEveryLinkLeadsToAWrittenPage(walk, site);
    EXPECT_EQ(walk.size(), 3u);
    const WalkedPage& index = walk.at(FileUrl(site / "leaindex.htm"));
    EXPECT_EQ(LinkShowing(index, kMarkupName), nullptr);
    EXPECT_TRUE(HasHeading(walk.at(FileUrl(site / "series01.htm")), "h3",
                           std::string(kMarkupName) + " vs " + kFenmoorName));
    EXPECT_TRUE(Screenshot(site / "leaindex.htm", SiteShot("leaindex.png")));
}

} // namespace
