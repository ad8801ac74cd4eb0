// The series summary on a series played on the starter database: its titles, statuses and line,
// the buttons each Test offers as the series stands, the printouts and saves of a Test's
// scoreboard and of the series, and what closing the box puts back.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "competition/state.h"
#include "data/series_copies.h"
#include "data/state.h"
#include "data/tables.h"
#include "data/text_field.h"
#include "platform/controls.h"
#include "platform/message_queue.h"
#include "platform/windows.h"
#include "reports/html/html_page.h"
#include "reports/html/summary_html.h"
#include "reports/print/print_framework.h"
#include "reports/state.h"
#include "reports/text/line_output.h"
#include "reports/text/scoreboard_text.h"
#include "reports/text/summary_text.h"
#include "shell/series_runner.h"
#include "shell/series_summary_box.h"
#include "tests/engine/starter_series_fixture.h"
#include "tests/reports/printed_texts.h"
#include "tests/support/headless.h"

namespace {

using platform::DialogAction;
using platform::WindowId;

// The ids of a Test's row, as offsets from the row's own.
enum Button {
    // The id of a button is its offset plus the Test's index from 0: 501 is kText of the second
    // Test and 312 is kShortView of the third. In the rows checked below, kShortView stands in for
    // kView where kReplay is offered.
    kView = 300,
    kShortView = 310,
    kPrint = 400,
    kText = 500,
    kMail = 600,
    kHtml = 700,
    kReplay = 900,
    kWatch = 910
};
// ShownButtons reports in this order, so the expected lists in the tests must follow it too.
const Button kButtons[] = {kView, kShortView, kPrint, kText, kMail, kHtml, kReplay, kWatch};

// Each test of this fixture starts from a finished series of three Tests between squads 0 and 1.
// Those that need an unfinished one rewrite the status of a Test, or clear the Test, before they
// open the box.
class SeriesSummary : public StarterSeries {
  protected:
    void SetUp() override {
        SetUpSeries(0, 1, 3, 17);
        // The teams are stored before the first Test is played, and a failure ends the setup,
        // since the rest would play a series without them.
        ASSERT_TRUE(StoreSeriesTeams());
        OpenUnattendedMainWindow();
        Current.testIndex = 0;
        PlaySeriesUnattended();
        // Boxes shown during play are dropped, so the tests can count those that the summary
        // brings up.
        Headless().shownBoxes.clear();
    }

    // Opens the box, looks at it, then takes the last action.
    static int Run(std::function<void(WindowId)> look, DialogAction last) {
        // The script is queued before the call because the box runs until it is closed; the look
        // happens while its controls exist. The result returned is the box's own: 1 for button
        // 150, 0 for closing it, and 100 plus the Test's index for a replay.
        Headless().dialogScripts.push_back(
            {"SeriesSummaryBox", {DialogAction::look(std::move(look)), std::move(last)}});
        const int result = RunSeriesSummaryBox();
        // Catches a script that did not go as written, in which case the checks inside the look
        // might not have been made.
        EXPECT_TRUE(Headless().scriptFaults.empty());
        return result;
    }

    static std::string Status(int n) {
        return std::string(TextOfField(CurrentSeries.tests[n].status));
    }
};

// The buttons of row n that are shown, each shown one enabled.
std::vector<Button> ShownButtons(WindowId box, int n) {
    std::vector<Button> shown;
    for (const Button button : kButtons) {
        const bool visible = platform::IsControlVisible(box, button + n);
        // Compared for hidden buttons as well: a button that is not visible must also be disabled.
        EXPECT_EQ(visible, platform::IsControlEnabled(box, button + n)) << button + n;
        if (visible) {
            shown.push_back(button);
        }
    }
    return shown;
}

TEST(SeriesStanding, TheLargerNumberComesFirst) {
    // Both counts are those of the named side, yet the larger is printed first: won 1 and lost 2
    // gives "lost the series 2 - 1". The finished flag chooses between the past tense and
    // "currently".
    const struct {
        int won, lost;
        bool finished;
        const char* text;
    } cases[] = {
        {1, 1, true, "Northland drew the series 1 - 1."},
        {1, 2, true, "Northland lost the series 2 - 1."},
        {3, 0, true, "Northland won the series 3 - 0."},
        {0, 0, false, "Northland are currently drawing 0 - 0."},
        {2, 1, false, "Northland are currently winning 2 - 1."},
        {0, 1, false, "Northland are currently losing 1 - 0."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SeriesStandingText("Northland", c.won, c.lost, c.finished), c.text);
    }
}

TEST_F(SeriesSummary, AFinishedSeriesOffersEveryTestsScoreboardsFilesAndReplay) {
    const auto squads = std::make_unique<SquadStructure[]>(2);
    // Taken before the box opens, to show afterwards that working on the series left the two
    // squads in the table untouched byte for byte.
    std::memcpy(squads.get(), SquadTable, 2 * sizeof(SquadStructure));
    // The result depends on how the series went, so the expected line is built from its counts.
    // The wording itself is checked by the SeriesStanding test.
    const std::string line =
        SeriesStandingText("Varnholt", CurrentSeries.results.won, CurrentSeries.results.lost, true);
    const int result = Run(
        [&line](WindowId box) {
            EXPECT_EQ(platform::WindowText(box), "Varnholt vs Eskerlund - Series Summary");
            const char* titles[] = {"1st Test - Greywater Oval", "2nd Test - Saltmere Park",
                                    "3rd Test - Greywater Oval"};
            for (int n = 0; n < 3; ++n) {
                SCOPED_TRACE(n);
                EXPECT_EQ(platform::ControlText(box, 100 + n), titles[n]);
                EXPECT_EQ(platform::ControlText(box, 200 + n), Status(n));
                EXPECT_TRUE(platform::IsControlVisible(box, 200 + n));
                EXPECT_EQ(ShownButtons(box, n),
                          (std::vector<Button>{kShortView, kPrint, kText, kMail, kHtml, kReplay}));
            }
            // The box has rows for six Tests; those beyond the three of this series must offer
            // nothing.
            for (int n = 3; n < 6; ++n) {
                EXPECT_TRUE(ShownButtons(box, n).empty()) << n;
            }
            EXPECT_EQ(platform::ControlText(box, 800), line);
            EXPECT_TRUE(platform::IsControlVisible(box, 800));
            // The series works on its working squads while the box is open.
            EXPECT_EQ(CurrentSeries.squad[0], TableCounts.squads);
        },
        DialogAction::click(150));
    EXPECT_EQ(result, 1);
    // Closing the box must bring back the indices of the squads in the table, 0 and 1, in place of
    // the working ones seen above.
    const int home = CurrentSeries.squad[0], away = CurrentSeries.squad[1];
    EXPECT_EQ(home, 0);
    EXPECT_EQ(away, 1);
    EXPECT_EQ(std::memcmp(squads.get(), SquadTable, 2 * sizeof(SquadStructure)), 0);
    EXPECT_EQ(SeriesSetupChoices.squad[0], 0);
    EXPECT_EQ(SeriesSetupChoices.squad[1], 1);
}

TEST_F(SeriesSummary, DuringTheSecondTestTheFirstOffersItsFilesTheSecondOnlyViewTheThirdNothing) {
    // The third Test goes back to its unplayed state, which also gives it the status "Not yet
    // played.", and the second is marked as under way. The first keeps its result, so the three
    // rows show the three stages a Test can be in.
    InitTestStructure(CurrentSeries.tests[2]);
    SetTextField(CurrentSeries.tests[1].status, "In progress.");
    const int result = Run(
        [](WindowId box) {
            EXPECT_EQ(ShownButtons(box, 0),
                      (std::vector<Button>{kView, kPrint, kText, kMail, kHtml}));
            EXPECT_EQ(ShownButtons(box, 1), std::vector<Button>{kView});
            EXPECT_EQ(platform::ControlText(box, 201), "In progress.");
            EXPECT_TRUE(ShownButtons(box, 2).empty());
            EXPECT_EQ(platform::ControlText(box, 202), "Not yet played.");
            // One unfinished Test is enough for the standing to be worded as a current one. The
            // score depends on the play, so just this part of the line is looked for.
            EXPECT_NE(platform::ControlText(box, 800).find(" are currently "), std::string::npos);
        },
        DialogAction::close());
    EXPECT_EQ(result, 0);
}

// A finished series shown while a replay runs, or while a Test of another series is being played
// (a league fixture's summary opened from the league's boxes), offers no replay.
TEST_F(SeriesSummary, NoReplayIsOfferedWhileAReplayRunsOrATestIsBeingPlayed) {
    // In each case one of the two conditions is set and the other is 0, so each has to withhold
    // the replay by itself.
    const struct {
        const char* name;
        std::uint16_t replayState;
        std::uint16_t timeOfDay;
    } cases[] = {{"a replay ends", 1, 0}, {"a Test is being played", 0, 1130}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReplayState = c.replayState;
        Current.timeOfDay = c.timeOfDay;
        Run(
            [](WindowId box) {
                // Without a replay the row falls back from kShortView to kView, although the Test
                // is finished.
                EXPECT_EQ(ShownButtons(box, 2),
                          (std::vector<Button>{kView, kPrint, kText, kMail, kHtml}));
            },
            DialogAction::click(150));
    }
}

TEST_F(SeriesSummary, ASeriesShownFromItsOwnCopiesOffersTheWholeReplayInPlaceOfItsStatus) {
    Current.useSeriesCopies = 1;
    const int result = Run(
        [](WindowId box) {
            // The statuses and the standing would give the results away beside the offer to watch,
            // and they are hidden together; kWatch takes the place of kReplay.
            for (int n = 0; n < 3; ++n) {
                EXPECT_FALSE(platform::IsControlVisible(box, 200 + n));
                EXPECT_EQ(ShownButtons(box, n),
                          (std::vector<Button>{kView, kPrint, kText, kMail, kHtml, kWatch}));
            }
            EXPECT_FALSE(platform::IsControlVisible(box, 800));
        },
        DialogAction::click(911));
    // The id 911 is kWatch of the second Test, and the result is 100 plus its index, in the same
    // form as for kReplay.
    EXPECT_EQ(result, 101);
    // The replay is played on the working copies.
    const int home = CurrentSeries.squad[0];
    // Unlike after the replay button, the squad indices are not put back to the table's.
    EXPECT_EQ(home, TableCounts.squads);
}

// A Test of a series still being played is not replayed, also from the series' own copies.
TEST_F(SeriesSummary, AnUnfinishedSeriesShownFromItsOwnCopiesOffersNoReplay) {
    // Two conditions meet here: the copies are in use, but one Test is under way and one unplayed.
    // The second wins, so kWatch is gone and the statuses can be seen again.
    Current.useSeriesCopies = 1;
    InitTestStructure(CurrentSeries.tests[2]);
    SetTextField(CurrentSeries.tests[1].status, "In progress.");
    Run(
        [](WindowId box) {
            EXPECT_EQ(ShownButtons(box, 0),
                      (std::vector<Button>{kView, kPrint, kText, kMail, kHtml}));
            EXPECT_EQ(ShownButtons(box, 1), std::vector<Button>{kView});
            EXPECT_TRUE(platform::IsControlVisible(box, 200));
            EXPECT_TRUE(platform::IsControlVisible(box, 201));
        },
        DialogAction::close());
}

TEST_F(SeriesSummary, TheReplayButtonEndsTheBoxWithTheTestsNumber) {
    // The id 902 is kReplay of the third Test, and 102 is 100 plus its index 2. By the time the
    // box returns, the squads are the table's own again.
    EXPECT_EQ(Run([](WindowId) {}, DialogAction::click(902)), 102);
    const int home = CurrentSeries.squad[0], away = CurrentSeries.squad[1];
    EXPECT_EQ(home, 0);
    EXPECT_EQ(away, 1);
}

TEST_F(SeriesSummary, AOneOffTestIsTitledByItsNumber) {
    // With a count of 1 the second row stays empty, even though the data of the second Test is
    // still in the series.
    CurrentSeries.testCount = 1;
    // The number counts from 0, so 4 is titled as the 5th Test, while the ground is still that of
    // the first row.
    CurrentSeries.oneOffTestNumber = 4;
    Run(
        [](WindowId box) {
            EXPECT_EQ(platform::ControlText(box, 100), "5th Test - Greywater Oval");
            EXPECT_TRUE(ShownButtons(box, 1).empty());
        },
        DialogAction::click(150));
}

TEST_F(SeriesSummary, ViewShowsEachInningsOfTheTestThenItsMatchPoints) {
    // A target other than 0 makes two things visible: that the scoreboards are shown with a target
    // of 0, and that the old value comes back afterwards.
    Current.target = 250;
    const CurrentStructure state = Current;
    InningsStructure* const innings = CurrentInnings;
    int played = 0;
    // The bound is tested first, so the loop does not look for a fifth innings when all four were
    // played.
    while (played < 4 && CurrentSeries.tests[2].innings[played].state != kInningsNotBegun) {
        ++played;
    }
    ASSERT_GE(played, 2);
    std::vector<int> shown;
    Headless().dialogScripts.push_back(
        {"SeriesSummaryBox", {DialogAction::click(312), DialogAction::click(150)}});
    // One scoreboard is expected for each innings played. With more or fewer boxes than scripts,
    // the check of the script faults or of the count would fail.
    for (int i = 0; i < played; ++i) {
        Headless().dialogScripts.push_back(
            {"ScoreboardBox",
             {DialogAction::look([&shown](WindowId) {
                  EXPECT_EQ(CurrentTest, &CurrentSeries.tests[2]);
                  // Each look adds one entry to shown after its checks, so its size beforehand is
                  // the index of the innings that should now be on view: 0 in the first box, 1 in
                  // the second.
                  EXPECT_EQ(CurrentInnings, &CurrentTest->innings[shown.size()]);
                  const int test = Current.testIndex, target = Current.target;
                  EXPECT_EQ(test, 2);
                  EXPECT_EQ(target, 0);
                  shown.push_back(Current.inningsIndex);
              }),
              DialogAction::click(150)}});
    }
    Headless().dialogScripts.push_back({"TestRatingBox", {DialogAction::click(150)}});
    RunSeriesSummaryBox();
    EXPECT_TRUE(Headless().scriptFaults.empty());
    EXPECT_EQ(int(shown.size()), played);
    EXPECT_EQ(Headless().shownDialogs.back(), "TestRatingBox");
    // The view moves the current Test and innings while it runs, so the pointer and the whole play
    // state must be back once the box is closed.
    EXPECT_EQ(CurrentInnings, innings);
    EXPECT_EQ(std::memcmp(&Current, &state, sizeof Current), 0);
}

TEST_F(SeriesSummary, TheAveragesOfBothSidesWaitForTheFirstTestsEnd) {
    // A single click on 803 brings up the bowling averages twice, once for each side, so two
    // scripts are queued for that box.
    Headless().dialogScripts.push_back(
        {"SeriesSummaryBox",
         {DialogAction::look([](WindowId box) {
              for (const int button : {802, 803, 804}) {
                  EXPECT_TRUE(platform::IsControlVisible(box, button)) << button;
              }
          }),
          DialogAction::click(803), DialogAction::click(150)}});
    Headless().dialogScripts.push_back({"BowlingAveragesBox", {DialogAction::click(150)}});
    Headless().dialogScripts.push_back({"BowlingAveragesBox", {DialogAction::click(150)}});
    RunSeriesSummaryBox();
    EXPECT_TRUE(Headless().scriptFaults.empty());
    EXPECT_EQ(
        Headless().shownDialogs,
        (std::vector<std::string>{"SeriesSummaryBox", "BowlingAveragesBox", "BowlingAveragesBox"}));

    // The later Tests are still finished, so this shows that the first Test alone decides whether
    // the averages are offered.
    SetTextField(CurrentSeries.tests[0].status, "In progress.");
    Run(
        [](WindowId box) {
            for (const int button : {802, 803, 804}) {
                EXPECT_FALSE(platform::IsControlVisible(box, button)) << button;
                EXPECT_FALSE(platform::IsControlEnabled(box, button)) << button;
            }
        },
        DialogAction::click(150));
}

// The scoreboard of Test n as the writer gives it under the number the series shows.
std::string ExpectedScoreboard(const std::filesystem::path& path, int n, int number) {
    OpenOutputFileNamed(path);
    WriteScoreboardText(CurrentSeries, CurrentSeries.tests[n], number);
    CloseOutputFile();
    return ReadFileBytes(path);
}

TEST_F(SeriesSummary, TheFileButtonOfATestSavesItsScoreboardAndLeavesThePlayStateAsItWas) {
    const CurrentStructure state = Current;
    TestStructure* const test = CurrentTest;
    // The answers are used in order, one for each click on 501. The second names a folder that
    // does not exist, so that save cannot open its file.
    Headless().fileAnswers.push_back({folder / "second.txt", 1});
    Headless().fileAnswers.push_back({folder / "no folder" / "x.txt", 1});
    Headless().dialogScripts.push_back(
        {"SeriesSummaryBox",
         {DialogAction::click(501), DialogAction::click(501), DialogAction::click(150)}});
    EXPECT_EQ(RunSeriesSummaryBox(), 1);
    ASSERT_EQ(Headless().shownFileDialogs.size(), 2u);
    EXPECT_EQ(Headless().shownFileDialogs[0].fileName, "ScoreBrd.txt");
    EXPECT_FALSE(Headless().shownFileDialogs[0].open);
    const std::string saved = ReadFileBytes(folder / "second.txt");
    EXPECT_NE(saved.find("Played at Saltmere Park"), std::string::npos);
    // The button's file must equal what the writer makes of the same Test, so the layout of the
    // scoreboard is not repeated here.
    EXPECT_EQ(saved, ExpectedScoreboard(folder / "expected.txt", 1, 1));
    // Exactly one box: the failed save reports its file by name, and the successful one says
    // nothing.
    ASSERT_EQ(Headless().shownBoxes.size(), 1u);
    EXPECT_NE(Headless().shownBoxes[0].text.find("x.txt"), std::string::npos);
    EXPECT_EQ(std::memcmp(&state, &Current, sizeof Current), 0);
    EXPECT_EQ(CurrentTest, test);
}

TEST_F(SeriesSummary, TheHtmlButtonOfATestSavesItsScoreboardAsAPage) {
    Headless().fileAnswers.push_back({folder / "third.htm", 1});
    Headless().dialogScripts.push_back(
        {"SeriesSummaryBox", {DialogAction::click(702), DialogAction::click(150)}});
    RunSeriesSummaryBox();
    ASSERT_EQ(Headless().shownFileDialogs.size(), 1u);
    EXPECT_EQ(Headless().shownFileDialogs[0].fileName, "ScoreBrd.htm");
    const std::string page = ReadFileBytes(folder / "third.htm");
    // The anchor counts from 1, so button 702, kHtml of the third Test, gives test3. The closing
    // tag checked next shows that the page was finished and not cut off.
    EXPECT_NE(page.find("<a name=\"test3\"></a>3rd Test - Played at Greywater Oval"),
              std::string::npos);
    EXPECT_NE(page.find("</html>"), std::string::npos);
}

// Clicks the button in the box, sees where the focus went, and closes the box with OK.
bool ClickLeavesFocusOnOk(int button) {
    bool focusOnOk = false;
    Headless().dialogScripts.push_back(
        {"SeriesSummaryBox",
         {DialogAction::click(button), DialogAction::look([&focusOnOk](WindowId box) {
              focusOnOk = Headless().focusedControl == platform::ControlWindow(box, 150);
          }),
          DialogAction::click(150)}});
    RunSeriesSummaryBox();
    EXPECT_TRUE(Headless().scriptFaults.empty());
    return focusOnOk;
}

std::vector<std::string> PrintedNames() {
    std::vector<std::string> names;
    for (const platform::PrintedDocument& document : PrintedDocuments()) {
        // The suffix tells a job that was broken off from a completed one, so comparing names also
        // checks how each document ended.
        names.push_back(document.name + (document.ended ? "" : " (not ended)"));
    }
    return names;
}

TEST_F(SeriesSummary, ATestsPrintButtonPrintsItsScorecardInTheLayoutTheOptionsAskFor) {
    const CurrentStructure state = Current;
    TestStructure* const test = CurrentTest;
    // Counts the innings in which a ball was bowled; the long scorecard is expected to need a page
    // for each of them besides its first.
    std::size_t played = 0;
    while (played < 4 && CurrentSeries.tests[1].innings[played].balls > 0) {
        ++played;
    }
    const struct {
        std::uint16_t options;
        std::size_t pages;
    } cases[] = {{0, 1}, {kPrintLongScorecards, 1 + played}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pages);
        // Cleared on each pass, so that document 0 is the one printed with this case's options.
        Headless().printedDocuments.clear();
        Options.outputBits = c.options;
        EXPECT_TRUE(ClickLeavesFocusOnOk(401));
        ASSERT_EQ(PrintedNames(), std::vector<std::string>{"Printing Scoreboard"});
        const std::vector<PrintedPage>& pages = PrintedDocuments()[0].pages;
        ASSERT_EQ(pages.size(), c.pages);
        EXPECT_NE(FindPrinted(pages[0], "Played at Saltmere Park"), nullptr);
    }
    EXPECT_TRUE(Headless().shownBoxes.empty());
    EXPECT_EQ(std::memcmp(&state, &Current, sizeof Current), 0);
    EXPECT_EQ(CurrentTest, test);
}

TEST_F(SeriesSummary, PrintPrintsTheSummaryThenBothSidesAverages) {
    // Button 806 prints two documents one after the other, and their order matters: the averages
    // come second and depend on the summary having been printed.
    EXPECT_TRUE(ClickLeavesFocusOnOk(806));
    ASSERT_EQ(PrintedNames(),
              (std::vector<std::string>{"Printing Series Summary", "Printing Series Averages"}));
    EXPECT_NE(FindPrinted(PrintedDocuments()[0].pages[0], "1st Test played at Greywater Oval."),
              nullptr);
    EXPECT_NE(FindPrinted(PrintedDocuments()[1].pages[0], "Series Bowling Averages - Eskerlund"),
              nullptr);
    EXPECT_TRUE(Headless().shownBoxes.empty());
}

TEST_F(SeriesSummary, AfterASummaryThatDidNotPrintTheAveragesAreNotPrinted) {
    // The two ways a summary can fail: without a printer no document is begun at all, and a
    // cancelled one is begun but not ended. In both, no averages may follow.
    const struct {
        bool printer;
        bool cancel;
        std::vector<std::string> documents;
        const char* box;
    } cases[] = {
        {false, false, {}, "Unable to setup Printer."},
        {true, true, {"Printing Series Summary (not ended)"}, "Print job cancelled."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        Headless().printedDocuments.clear();
        Headless().shownBoxes.clear();
        Headless().printerAvailable = c.printer;
        // Replaced on each pass, so it refers to the current case. The cancel is posted as a
        // command to the print window's queue, as a press of its button would be, and takes effect
        // when the printing handles its messages.
        Headless().whilePrinting = [&c] {
            if (c.cancel) {
                platform::PostWindowMessage(PrintStopWindow, {platform::kCommandMessage, 151, 0});
            }
        };
        EXPECT_TRUE(ClickLeavesFocusOnOk(806));
        EXPECT_EQ(PrintedNames(), c.documents);
        // A single box shows that the averages were not tried: a second attempt without a printer
        // would have brought its own message.
        ASSERT_EQ(Headless().shownBoxes.size(), 1u);
        EXPECT_EQ(Headless().shownBoxes[0].text, c.box);
    }
}

// A report written straight to a file, as the box's button should write it.
std::string Written(const std::filesystem::path& path, bool html, void (*write)()) {
    CurrentFileName = path;
    if (html) {
        OpenHtmlPage();
        write();
        CloseHtmlPage();
    } else {
        OpenOutputFile();
        write();
        CloseOutputFile();
    }
    return ReadFileBytes(path);
}

TEST_F(SeriesSummary, TheSeriesFileAndPageHoldTheSummaryTheOutputOptionAsksFor) {
    // Starts with the extended page switched off, so the first run must write the plain summary.
    Options.outputBits = 0;
    // Three answers for two runs of the box: the first run takes the text file and the plain page,
    // and the second takes the extended page.
    for (const char* name : {"series.txt", "series.htm", "extended.htm"}) {
        Headless().fileAnswers.push_back({folder / name, 1});
    }
    Headless().dialogScripts.push_back(
        {"SeriesSummaryBox",
         {DialogAction::click(153), DialogAction::click(155), DialogAction::click(150)}});
    RunSeriesSummaryBox();
    Options.outputBits = kExtendedSeriesHtml;
    // The same button 155 is clicked as before; the output option alone has changed.
    Headless().dialogScripts.push_back(
        {"SeriesSummaryBox", {DialogAction::click(155), DialogAction::click(150)}});
    RunSeriesSummaryBox();
    EXPECT_TRUE(Headless().scriptFaults.empty());
    ASSERT_EQ(Headless().shownFileDialogs.size(), 3u);
    EXPECT_EQ(Headless().shownFileDialogs[0].fileName, "Series.txt");
    EXPECT_EQ(Headless().shownFileDialogs[1].fileName, "Series.htm");
    const std::string text = ReadFileBytes(folder / "series.txt");
    EXPECT_NE(text.find("Varnholt"), std::string::npos);
    EXPECT_EQ(text, Written(folder / "expected.txt", false, WriteSeriesSummaryText));
    const std::string page = ReadFileBytes(folder / "series.htm");
    const std::string extended = ReadFileBytes(folder / "extended.htm");
    // The two pages must differ, or the comparisons below could hold without the option having any
    // effect.
    EXPECT_NE(page, extended);
    // The page was read into a string before this, since Written puts a new file at the same path.
    EXPECT_EQ(page, Written(folder / "series.htm", true, WriteSeriesSummaryHtml));
    EXPECT_EQ(extended, Written(folder / "extended.htm", true, WriteExtendedSeriesSummaryHtml));
}

} // namespace
