// The league's boxes on a small league: the table painted in its columns, the results grid with
// its buttons and labels, both printed, the rounds the fixture boxes show, and a fixture's series
// opened in the series summary, whose replay closes the league box first.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "competition/league_boxes.h"
#include "competition/league_fixtures.h"
#include "competition/state.h"
#include "data/series_copies.h"
#include "data/state.h"
#include "data/text_field.h"
#include "engine/match_flow.h"
#include "engine/match_messages.h"
#include "platform/controls.h"
#include "platform/dialog_template.h"
#include "platform/windows.h"
#include "shell/series_runner.h"
#include "tests/competition/league_fixture.h"
#include "tests/engine/painted_texts.h"
#include "tests/support/headless.h"
#include "tests/support/temp_folder.h"

namespace {

using platform::DialogAction;
using platform::WindowId;

// Runs the league's boxes without a user and checks what they show, print, save and leave behind.
// A test queues a script of clicks and looks under a box's name, then calls the box's run
// function, which plays the script before it returns; a box opened from another needs a script of
// its own queued beforehand. Looks read the controls and painted texts while the box is open, and
// the results are compared afterwards together with Headless().scriptFaults. The later tests also
// follow CurrentSeries, SavedSeries, LeagueSeriesGrid and ReplayState, which the boxes share with
// the running match.
void Script(const char* box, std::vector<DialogAction> actions) {
    Headless().dialogScripts.push_back({box, std::move(actions)});
}

// False for a hidden control and for a visible one that is disabled, so a test that must tell
// these apart asks the platform for each state separately.
bool Shown(WindowId box, int id) {
    return platform::IsControlVisible(box, id) && platform::IsControlEnabled(box, id);
}

// The texts painted on a line of the box's grid, by line height.
std::vector<std::string> TextsOnRow(WindowId box, int y) {
    // Positions are dropped and the order of PaintedRow is kept, so comparing a whole row also
    // catches a cell too many or too few.
    std::vector<std::string> texts;
    for (const PaintedText& painted : PaintedRow(box, y)) {
        texts.push_back(painted.text);
    }
    return texts;
}

class LeagueBoxes : public ::testing::Test {
  protected:
    void SetUp() override {
        BuildLeagueFixture(false);
        OpenUnattendedMainWindow();
    }
};

TEST_F(LeagueBoxes, TheTableShowsEachVenueApartWithItsRatesOrBonusPoints) {
    // Filled by the look while the box is open and compared after it has closed. The look holds a
    // reference to it, so it has to outlive the run of the box.
    struct Seen {
        int height = 0;
        std::vector<std::string> heads, brackwater, dunmore;
    };
    for (const bool playByMail : {false, true}) {
        SCOPED_TRACE(playByMail);
        BuildLeagueFixture(playByMail);
        Seen seen;
        Script("LeagueTableBox", {DialogAction::look([&seen](WindowId box) {
                                      // The second text painted lies one line down, so its y
                                      // serves as the line height: the heads are at one line,
                                      // Brackwater at five and Dunmore at six.
                                      const int line = PaintedTexts(box)[1].y;
                                      seen.height = platform::ClientSize(box).height;
                                      seen.heads = TextsOnRow(box, line);
                                      seen.brackwater = TextsOnRow(box, 5 * line);
                                      seen.dunmore = TextsOnRow(box, 6 * line);
                                  }),
                                  DialogAction::click(150)});
        RunLeagueTableBox();
        EXPECT_TRUE(Headless().scriptFaults.empty());
        if (playByMail) {
            EXPECT_EQ(seen.heads,
                      (std::vector<std::string>{"Squad", "P", "W", "D", "T", "L", "Bat", "Bowl",
                                                "W", "D", "T", "L", "Bat", "Bowl", "Pts"}));
            // The 4 played split into 0 + 1 + 1 + 0 in the first group of columns, at home, and 1
            // + 0 + 0 + 1 in the second, away.
            EXPECT_EQ(seen.brackwater,
                      (std::vector<std::string>{"Brackwater", "4", "0", "1", "1", "0", "4", "1",
                                                "1", "0", "0", "1", "0", "5", "7"}));
        } else {
            // There are 15 heads, but Brackwater's row below has 14 texts: a blank rate paints no
            // text at all, so the cells after it move up by one in the list.
            EXPECT_EQ(seen.heads,
                      (std::vector<std::string>{"Squad", "P", "W", "D", "T", "L", "R/W F", "R/W A",
                                                "W", "D", "T", "L", "R/W F", "R/W A", "Pts"}));
            // No wicket lost away: the rate for is left blank, the rate against shown.
            EXPECT_EQ(seen.brackwater,
                      (std::vector<std::string>{"Brackwater", "4", "0", "1", "1", "0", "37.50",
                                                "41.43", "1", "0", "0", "1", "15.00", "7"}));
        }
        EXPECT_EQ(seen.dunmore, std::vector<std::string>{"Dunmore"});
        EXPECT_EQ(seen.height, 7 * (13 + 1) + platform::DialogUnitsToPixelsY(32));
    }
}

TEST_F(LeagueBoxes, TheTableSavesItselfAsText) {
    TempFolder folder;
    // The answer to the file dialog must be queued before the box runs. Its name differs from the
    // LTable.txt the box proposes, so the test shows that the chosen path is the one written.
    Headless().fileAnswers.push_back({folder / "table.txt", 1});
    Script("LeagueTableBox", {DialogAction::click(153), DialogAction::click(150)});
    RunLeagueTableBox();
    ASSERT_EQ(Headless().shownFileDialogs.size(), 1u);
    EXPECT_EQ(Headless().shownFileDialogs[0].fileName, "LTable.txt");
    // rfind from position 0 can match at the very start or not at all, so this tests a prefix:
    // title, blank line and first head. The rest of the file is not compared.
    EXPECT_EQ(ReadFileBytes(folder / "table.txt")
                  .rfind("                                 League "
                         "Table\n\nSquad",
                         0),
              0u);
}

// Print prints the box's report and gives OK the focus back.
TEST_F(LeagueBoxes, TheTableAndTheResultsGridPrintThemselves) {
    const struct {
        const char* box;
        void (*run)();
        const char* document;
        const char* title;
    } prints[] = {
        {"LeagueTableBox", RunLeagueTableBox, "Printing League Table", "League Table"},
        {"LeagueResultsBox", RunLeagueResultsBox, "Printing League Results", "League Results"},
    };
    for (const auto& print : prints) {
        SCOPED_TRACE(print.box);
        // The headless state lasts through the loop, so without this the second box would find the
        // first one's document and the count of 1 would fail.
        Headless().printedDocuments.clear();
        bool focusOnOk = false;
        Script(print.box, {DialogAction::click(152), DialogAction::look([&focusOnOk](WindowId box) {
                               // Read after the click on Print has been handled and before OK is
                               // clicked, the one moment at which the returned focus can be seen.
                               focusOnOk =
                                   Headless().focusedControl == platform::ControlWindow(box, 150);
                           }),
                           DialogAction::click(150)});
        print.run();
        ASSERT_EQ(Headless().printedDocuments.size(), 1u);
        const platform::PrintedDocument& document = Headless().printedDocuments[0];
        EXPECT_EQ(document.name, print.document);
        ASSERT_EQ(document.pages.size(), 1u);
        EXPECT_TRUE(std::any_of(
            document.pages[0].begin(), document.pages[0].end(),
            [&print](const platform::PrintedText& text) { return text.text == print.title; }));
        EXPECT_TRUE(focusOnOk);
    }
    EXPECT_TRUE(Headless().scriptFaults.empty());
}

TEST_F(LeagueBoxes, TheResultsGridShowsThePairingsPlayedAndTheOneInProgress) {
    // Round 3's second fixture, Cinderfell at home to Brackwater, is in progress.
    Script("LeagueResultsBox",
           {DialogAction::look([](WindowId box) {
                EXPECT_EQ(platform::WindowText(box), "League Results");
                // Four squads' columns, widened for the output buttons' words beside OK.
                EXPECT_EQ(platform::ClientSize(box).width, platform::DialogUnitsToPixelsX(152));
                EXPECT_EQ(platform::ClientSize(box).height, platform::DialogUnitsToPixelsY(112));
                // Control numbers follow the squads' league slots: 200 and 300 plus the slot for
                // the two sets of labels, 400 + 10 * home + away for the results. So 421 is slot
                // 2, Cinderfell, at home to slot 1, Brackwater, and has the same offset as
                // LeagueSeriesGrid[21].
                EXPECT_EQ(platform::ControlText(box, 200), "ASH");
                EXPECT_EQ(platform::ControlText(box, 303), "DUN");
                EXPECT_FALSE(Shown(box, 204) || Shown(box, 304));
                EXPECT_EQ(platform::ControlText(box, 401), "1 - 0");
                EXPECT_EQ(platform::ControlText(box, 410), "1 - 1");
                EXPECT_EQ(platform::ControlText(box, 423), "0 - 0");
                EXPECT_TRUE(Shown(box, 421));
                EXPECT_EQ(platform::ControlText(box, 421), "0 - 0");
                // 400 and 411 would set a squad against itself, 403 and 430 are pairings with
                // Dunmore, which has not played, and 404 and 440 belong to a fifth squad that this
                // league lacks.
                for (const int hidden : {400, 411, 403, 430, 404, 440}) {
                    EXPECT_FALSE(Shown(box, hidden)) << hidden;
                }
                EXPECT_EQ(platform::ControlText(box, 152), "Print");
                EXPECT_EQ(platform::ControlText(box, 153), "File");
                EXPECT_EQ(platform::ControlText(box, 154), "Mail");
                EXPECT_EQ(platform::ControlText(box, 155), "HTML");
                EXPECT_EQ(LeagueDialogWindow, box);
            }),
            DialogAction::click(150)});
    RunLeagueResultsBox();
    EXPECT_TRUE(Headless().scriptFaults.empty());
    EXPECT_EQ(LeagueDialogWindow, platform::kNoWindow);
}

TEST_F(LeagueBoxes, AGridOfThreeSquadsHasOneLetterOutputButtons) {
    // One squad fewer than in the test above narrows the box from 152 to 121 dialog units, and the
    // output buttons then carry single letters.
    CurrentLeague.squadCount = 3;
    Script("LeagueResultsBox",
           {DialogAction::look([](WindowId box) {
                EXPECT_EQ(platform::ControlText(box, 152), "P");
                EXPECT_EQ(platform::ControlText(box, 153), "F");
                EXPECT_EQ(platform::ControlText(box, 154), "M");
                EXPECT_EQ(platform::ControlText(box, 155), "H");
                EXPECT_EQ(platform::ClientSize(box).width, platform::DialogUnitsToPixelsX(121));
                EXPECT_EQ(platform::WindowRectangle(platform::ControlWindow(box, 155)).width(),
                          platform::DialogUnitsToPixelsX(10));
            }),
            DialogAction::click(150)});
    RunLeagueResultsBox();
    EXPECT_TRUE(Headless().scriptFaults.empty());
}

struct RoundCase {
    int round;
    int pairing;
    const char* nextTitle;
    const char* currentTitle;
};

TEST_F(LeagueBoxes, TheFixtureBoxesShowTheNextAndTheCurrentRound) {
    // round counts from 0. With round 2 and pairing 0, the third round has not begun: it is the
    // next one and round 2 the current one. With pairing 1 it is under way, so it becomes the
    // current one and round 4 the next. Before the first round both boxes show round 1.
    const RoundCase cases[] = {
        {0, -1, "Fixtures for Round 1", "Current Fixtures Round 1"},
        {2, 0, "Fixtures for Round 3", "Current Fixtures Round 2"},
        {2, 1, "Fixtures for Round 4", "Current Fixtures Round 3"},
    };
    for (const RoundCase& c : cases) {
        SCOPED_TRACE(c.nextTitle);
        CurrentLeague.round = std::int16_t(c.round);
        CurrentLeague.pairing = std::int16_t(c.pairing);
        std::string next, current;
        Script("LeagueFixturesBox", {DialogAction::look([&next](WindowId box) {
                                         next = platform::ControlText(box, 90);
                                     }),
                                     DialogAction::click(150)});
        Script("LeagueSummaryBox", {DialogAction::look([&current](WindowId box) {
                                        current = platform::ControlText(box, 90);
                                    }),
                                    DialogAction::click(150)});
        RunLeagueFixturesBox();
        RunLeagueSummaryBox();
        EXPECT_EQ(next, c.nextTitle);
        EXPECT_EQ(current, c.currentTitle);
    }
    EXPECT_TRUE(Headless().scriptFaults.empty());
}

TEST_F(LeagueBoxes, ByesAreNotShownAndAFixtureNotBegunCannotBeViewed) {
    CurrentLeague.squadCount = 3;
    BuildLeagueFixtures(3);
    CurrentLeague.round = 3;
    CurrentLeague.pairing = 0;
    // Round 4 of three squads: Ashgrove & Co v Cinderfell, and Brackwater's bye.
    Script("LeagueFixturesBox", {DialogAction::look([](WindowId box) {
                                     EXPECT_EQ(platform::ControlText(box, 100), "Ashgrove & Co");
                                     EXPECT_EQ(platform::ControlText(box, 300), "vs");
                                     EXPECT_EQ(platform::ControlText(box, 200), "Cinderfell");
                                     for (int row = 1; row < 5; ++row) {
                                         EXPECT_FALSE(platform::IsControlVisible(box, 100 + row));
                                     }
                                 }),
                                 DialogAction::click(150)});
    RunLeagueFixturesBox();
    // Round 4 is also the current one; its fixture has begun in the grid.
    CurrentLeague.round = 3;
    // A pairing above 0 makes round 4 the current round, where the summary box shows it; with 0 it
    // was the next one, shown by the fixtures box.
    CurrentLeague.pairing = 1;
    Script("LeagueSummaryBox", {DialogAction::look([](WindowId box) {
                                    EXPECT_EQ(platform::ControlText(box, 300), "1-0");
                                    EXPECT_TRUE(Shown(box, 400));
                                    EXPECT_FALSE(platform::IsControlVisible(box, 401));
                                }),
                                DialogAction::click(150)});
    RunLeagueSummaryBox();
    // Cell 2 is 0 * 10 + 2, Ashgrove & Co at home to Cinderfell, the fixture shown in row 0. With
    // this status its button stays visible but is disabled, unlike the bye's, which is hidden.
    SetTextField(LeagueSeriesGrid[2].tests[0].status, "Not yet played.");
    Script("LeagueSummaryBox", {DialogAction::look([](WindowId box) {
                                    EXPECT_EQ(platform::ControlText(box, 300), "Not yet");
                                    EXPECT_TRUE(platform::IsControlVisible(box, 400));
                                    EXPECT_FALSE(platform::IsControlEnabled(box, 400));
                                }),
                                DialogAction::click(150)});
    RunLeagueSummaryBox();
    EXPECT_TRUE(Headless().scriptFaults.empty());
}

// The fixture in progress, Cinderfell at home to Brackwater, as the current series.
void InstallFixtureInProgress() {
    InitSeriesStructure(CurrentSeries);
    CurrentSeries.squad[0] = 2;
    CurrentSeries.squad[1] = 1;
    CurrentSeries.testCount = 2;
    CurrentSeries.sideControl[0] = kComputerCaptain;
    CurrentSeries.sideControl[1] = kComputerCaptain;
    SetTextField(CurrentSeries.tests[0].status, "Cinderfell won by 3 wkts.");
    // A failed ASSERT returns from this helper and not from the test that called it, so the test
    // would run on with the setup cut short.
    ASSERT_TRUE(StoreSeriesTeams());
    // Set again after StoreSeriesTeams, so that the series names Cinderfell and Brackwater
    // whatever the call leaves in these fields.
    CurrentSeries.squad[0] = 2;
    CurrentSeries.squad[1] = 1;
}

TEST_F(LeagueBoxes, AFixtureInProgressIsKeptInTheGridAndShownInTheSummary) {
    InstallFixtureInProgress();
    const auto live = std::make_unique<SeriesStructure>(CurrentSeries);
    std::string title, status;
    // The click on 421 opens the summary box inside the results box. The summary plays the script
    // queued next, and once it has closed, the click on 150 closes the grid.
    Script("LeagueResultsBox", {DialogAction::click(421), DialogAction::click(150)});
    Script("SeriesSummaryBox", {DialogAction::look([&](WindowId box) {
                                    title = platform::WindowText(box);
                                    status = platform::ControlText(box, 200);
                                }),
                                DialogAction::click(150)});
    RunLeagueResultsBox();
    EXPECT_TRUE(Headless().scriptFaults.empty());
    EXPECT_EQ(title, "Cinderfell vs Brackwater - Series Summary");
    EXPECT_EQ(status, "Cinderfell won by 3 wkts.");
    // The status was set in CurrentSeries alone, so finding it in the cell shows that viewing the
    // fixture copied the live series into the grid.
    EXPECT_EQ(std::string(TextOfField(LeagueSeriesGrid[21].tests[0].status)),
              "Cinderfell won by 3 wkts.");
    EXPECT_EQ(std::memcmp(&CurrentSeries, live.get(), sizeof CurrentSeries), 0);
    EXPECT_EQ(ReplayState, 0);
}

// While a replay runs the series replayed stands in the live one's place; the fixture in progress
// kept in the grid is the live series set aside, and viewing leaves both where they were.
TEST_F(LeagueBoxes, DuringAReplayTheLiveSeriesIsTheOneKeptInTheGrid) {
    InstallFixtureInProgress();
    // The live series has to be set aside before the lines below turn CurrentSeries into the
    // replayed one.
    SavedSeries = CurrentSeries;
    // A text unlike the live series' status, so the check of cell 21 can tell which of the two
    // series was copied.
    SetTextField(CurrentSeries.tests[0].status, "In progress. [Replay]");
    CurrentSeries.sideControl[0] = kReplayedSide;
    CurrentSeries.sideControl[1] = kReplayedSide;
    ReplayState = 0x4001;
    const auto replayed = std::make_unique<SeriesStructure>(CurrentSeries);
    const auto live = std::make_unique<SeriesStructure>(SavedSeries);
    const CurrentStructure state = Current;
    Script("LeagueResultsBox", {DialogAction::click(421), DialogAction::click(150)});
    Script("SeriesSummaryBox", {DialogAction::click(150)});
    RunLeagueResultsBox();
    EXPECT_TRUE(Headless().scriptFaults.empty());
    EXPECT_EQ(std::string(TextOfField(LeagueSeriesGrid[21].tests[0].status)),
              "Cinderfell won by 3 wkts.");
    EXPECT_EQ(std::memcmp(&CurrentSeries, replayed.get(), sizeof CurrentSeries), 0);
    EXPECT_EQ(std::memcmp(&SavedSeries, live.get(), sizeof SavedSeries), 0);
    EXPECT_EQ(std::memcmp(&Current, &state, sizeof Current), 0);
    EXPECT_EQ(ReplayState, 0x4001);
}

TEST_F(LeagueBoxes, AReplayAskedForFromTheGridClosesTheBoxFirst) {
    InstallFixtureInProgress();
    // Ashgrove & Co's finished series at home to Cinderfell.
    SeriesStructure& finished = LeagueSeriesGrid[2];
    // Starts as a copy of the fixture in progress, then gets its own squads, length and status, so
    // that it can be told from the live series afterwards.
    finished = CurrentSeries;
    finished.squad[0] = 0;
    finished.squad[1] = 2;
    finished.testCount = 1;
    SetTextField(finished.tests[0].status, "Ashgrove & Co won by 10 wkts.");
    const auto live = std::make_unique<SeriesStructure>(CurrentSeries);
    // 402 is the cell of the finished series. No click on OK is scripted, as the box must close by
    // itself once the replay is asked for; the look after the click fails the test if the box is
    // still open to play it.
    Script("LeagueResultsBox",
           {DialogAction::click(402), DialogAction::look([](WindowId) { ADD_FAILURE(); })});
    Script("SeriesSummaryBox", {DialogAction::click(900)});
    RunLeagueResultsBox();
    EXPECT_TRUE(Headless().scriptFaults.empty());
    EXPECT_EQ(ReplayState, 0x4001);
    // The replay is handed to the main window as a queued message, so it has not run yet when the
    // box returns; the state checked here is that of a replay prepared.
    EXPECT_TRUE(IsMainWindowMessageQueued(WM_REPLAYTEST));
    EXPECT_EQ(std::memcmp(&SavedSeries, live.get(), sizeof SavedSeries), 0);
    // Squad 0 at home shows that the finished series now stands in CurrentSeries, where the live
    // one had squad 2.
    EXPECT_EQ(CurrentSeries.squad[0], 0);
}

} // namespace
