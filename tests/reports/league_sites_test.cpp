// The league sites as the program asks for them: from the HTML League command, from the HTML
// buttons of the league boxes with the extended league pages, and not at all without a league.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "data/state.h"
#include "platform/dialogs.h"
#include "reports/html/league_sites.h"
#include "shell/menu_commands.h"
#include "tests/reports/pbm_league_fixture.h"
#include "tests/support/headless.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using platform::DialogAction;

class LeagueSites : public PlayedLeague {};

TEST_F(LeagueSites, WithoutALeagueTheCommandWritesNothing) {
    DispatchMenuCommand(1805, 0);
    EXPECT_TRUE(Headless().shownBoxes.empty());
    EXPECT_TRUE(FilesIn(site).empty());
}

// With the extended league pages the boxes' HTML button writes the whole site, asking for no
// file; without them it saves the box's own page.
TEST_F(LeagueSites, TheLeagueBoxesHtmlButtonsWriteTheSiteWithTheExtendedPages) {
    PlayLeagueOfSeries();
    Options.outputBits |= kExtendedLeagueHtml;
    for (const char* box : {"LeagueTableBox", "LeagueResultsBox"}) {
        SCOPED_TRACE(box);
        fs::remove(site / "leaindex.htm");
        Headless().dialogScripts.push_back(
            {box, {DialogAction::click(155), DialogAction::click(150)}});
        DispatchMenuCommand(std::string(box) == "LeagueTableBox" ? 1801 : 1802, 0);
        EXPECT_TRUE(Headless().scriptFaults.empty());
        EXPECT_TRUE(Headless().shownFileDialogs.empty());
        EXPECT_TRUE(fs::is_regular_file(site / "leaindex.htm"));
        EXPECT_TRUE(fs::is_regular_file(site / "series10.htm"));
    }
    Options.outputBits &= std::uint16_t(~kExtendedLeagueHtml);
    Headless().dialogScripts.push_back(
        {"LeagueTableBox", {DialogAction::click(155), DialogAction::click(150)}});
    DispatchMenuCommand(1801, 0);
    ASSERT_EQ(Headless().shownFileDialogs.size(), 1u);
}

// Right after the league starts the index links round 1, whose page shows its fixtures unplayed.
TEST_F(LeagueSites, AtTheLeaguesStartTheSiteShowsTheFirstRoundUnplayed) {
    StartPbmLeague();
    DispatchMenuCommand(1805, 0);
    EXPECT_EQ(Headless().shownBoxes.back().text, "Index file is pbmindex.htm");
    const std::string index = ReadFileBytes(site / "pbmindex.htm");
    EXPECT_NE(index.find("<a href=\"round01.htm\">Round 1 Results</a>"), std::string::npos);
    EXPECT_EQ(index.find("round02.htm"), std::string::npos);
    const std::string round = ReadFileBytes(site / "round01.htm");
    EXPECT_NE(round.find("<a href=\"test0001.htm\">Tarn &amp; &lt;i&gt;Co&lt;/i&gt; vs "
                         "Fenmoor</a>"),
              std::string::npos);
    EXPECT_NE(round.find("Not yet played."), std::string::npos);
    EXPECT_TRUE(fs::is_regular_file(site / "test0001.htm"));
}

TEST_F(LeagueSites, APageThatCannotBeWrittenIsNamedAndNoNoticeIsShown) {
    PlayPbmLeague({}, {false, false});
    fs::create_directory(site / "table.htm");
    Headless().shownBoxes.clear();
    DispatchMenuCommand(1805, 0);
    ASSERT_EQ(Headless().shownBoxes.size(), 1u);
    EXPECT_EQ(Headless().shownBoxes[0].text,
              "Unable to write the file " + (site / "table.htm").string() + ".");
    EXPECT_TRUE(fs::is_regular_file(site / "pbmindex.htm"));
    EXPECT_TRUE(fs::is_regular_file(site / "round02.htm"));
}

} // namespace
