// Setting up a series or a one-off Test through its box: what the box proposes, what OK refuses,
// and the series, menu and first Test a valid OK leaves.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "competition/series_start.h"
#include "competition/state.h"
#include "data/state.h"
#include "data/tables.h"
#include "data/text_field.h"
#include "engine/match_messages.h"
#include "platform/controls.h"
#include "platform/menu.h"
#include "platform/windows.h"
#include "resources/main_menu.h"
#include "tests/competition/setup_tables_fixture.h"
#include "tests/engine/posted_messages.h"
#include "tests/support/headless.h"

namespace {

using platform::DialogAction;
using platform::WindowId;

// Sets up a series or a one-off Test by playing scripted clicks and typing into the set-up box,
// then checks the globals that the box writes. StartSeries(0) opens NewSeriesBox and
// StartSeries(1) opens OneOffTestBox, so the script for a box, and for any picker it opens, has to
// be queued before the call. Afterwards the tests read CurrentSeries, Current, the menu greying,
// the message boxes and the posted messages. SeriesSetupChoices outlives a box and feeds the
// proposals of the next opening, so a test that needs the default proposals again within one run
// resets it first.
class SeriesStart : public ::testing::Test {
  protected:
    // The tables come first because the box proposes squads and grounds from them, and the menu
    // has to exist before its items can be greyed. Clearing gameBits after the defaults leaves
    // every option bit off, so a test turns on just the bits it is about.
    void SetUp() override {
        BuildSetupTables();
        CreateRecordingMainWindow();
        platform::SetMainMenu(resources::MainMenuResource(), {});
        SetDefaultOptions(Options);
        Options.gameBits = 0;
    }

    // Queues the steps for one opening of the named box. A test that opens the same box twice
    // queues two scripts, and a picker opened from within a box needs a script of its own.
    static void Script(const char* box, std::vector<DialogAction> actions) {
        Headless().dialogScripts.push_back({box, std::move(actions)});
    }

    // Collects the texts in the order shown and checks the error title on the way, so a test
    // comparing texts also covers the titles.
    static std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        for (const platform::MessageBoxRequest& box : Headless().shownBoxes) {
            EXPECT_EQ(box.title, "Quillmont - Error");
            texts.push_back(box.text);
        }
        return texts;
    }

    // Taking the field as a reference to a 21-character array keeps its size in the type and
    // limits the helper to fields of exactly that length.
    static std::string SeriesText(const char (&field)[21]) {
        return std::string(TextOfField(field));
    }
};

bool Checked(WindowId box, int id) {
    return platform::IsControlChecked(box, id);
}

TEST_F(SeriesStart, WithFewerThanTwoSquadsNeitherBoxOpens) {
    // Replaces the fixture's tables with ones holding a single squad; the second number is the
    // squad count, as in BuildSetupTables.
    ASSERT_EQ(ReallocateAndInitTables(NumberStructure{20, 1, 2, 10, 1, 0, 0}), 1);
    // The record runs to tens of kilobytes, so the copy is kept on the heap. Comparing it byte by
    // byte later catches a change in any field, not just the ones a test thinks of.
    const auto before = std::make_unique<SeriesStructure>(CurrentSeries);
    StartSeries(0);
    StartSeries(1);
    EXPECT_TRUE(Headless().shownDialogs.empty());
    EXPECT_EQ(Messages(), (std::vector<std::string>(2, "Not enough Squads to play a Series.")));
    EXPECT_EQ(Headless().shownBoxes[0].icon, platform::MessageIcon::Warning);
    EXPECT_EQ(std::memcmp(before.get(), &CurrentSeries, sizeof CurrentSeries), 0);
}

TEST_F(SeriesStart, TheNewSeriesBoxProposesTheFirstNamedSquadsAndTheOptionsAndOkSetsUpTheSeries) {
    Options.gameBits = kPickComputerTeams | kFullBallByBallOutput;
    // The look step runs before any click, so it sees the untouched proposals: Northland is squad
    // 0, and Eastmark is squad 2 because squad 1 has an empty name. The number is then typed with
    // blanks around it, which OK must accept as 3.
    Script("NewSeriesBox",
           {DialogAction::look([](WindowId box) {
                EXPECT_EQ(platform::WindowText(box), "New Series");
                EXPECT_EQ(platform::ControlText(box, 100), "Northland");
                EXPECT_EQ(platform::ControlText(box, 104), "Eastmark");
                EXPECT_EQ(platform::ControlText(box, 108), "6");
                EXPECT_TRUE(Checked(box, 101) && Checked(box, 105));
                EXPECT_FALSE(Checked(box, 102) || Checked(box, 106));
                EXPECT_TRUE(Checked(box, 109));
                EXPECT_TRUE(Checked(box, 110));
                EXPECT_TRUE(Checked(box, 900));
                EXPECT_FALSE(Checked(box, 901));
            }),
            DialogAction::click(901), DialogAction::type(108, " 3 "), DialogAction::click(150)});
    StartSeries(0);
    EXPECT_TRUE(Headless().scriptFaults.empty());
    EXPECT_TRUE(Headless().shownBoxes.empty());
    const int home = CurrentSeries.squad[0], away = CurrentSeries.squad[1];
    const int tests = CurrentSeries.testCount;
    EXPECT_EQ(home, 0);
    EXPECT_EQ(away, 2);
    EXPECT_EQ(tests, 3);
    // The typed number is also kept among the choices for the next opening, apart from the series
    // record itself.
    EXPECT_EQ(SeriesSetupChoices.testCount, 3);
    // All six ground slots are filled although the series has 3 Tests. Squad 0 holds venues 0 to 5
    // in order, so slot and ground number agree here; another home squad would give shifted
    // numbers.
    for (int test = 0; test < 6; ++test) {
        EXPECT_EQ(CurrentSeries.testGround[test], test) << test;
        EXPECT_EQ(std::string(TextOfField(CurrentSeries.groundCopy[test].name)),
                  std::string(TextOfField(GroundTable[test].name)));
    }
    // Index 1 is the away side of the series, not squad 1 of the table: the copy there was taken
    // from squad 2.
    EXPECT_EQ(SeriesText(CurrentSeries.squadCopy[1].name), "Eastmark");
    EXPECT_EQ(SeriesText(CurrentSeries.controllerName[0]), "Computer");
    EXPECT_EQ(SeriesText(CurrentSeries.controllerName[1]), "Computer");
    // The option bits set at the top arrive in the record as separate fields: the two bits that
    // were on give 1 for the team picking and the ball by ball output, and the weather stays 0.
    const int homeControl = CurrentSeries.sideControl[0], pick = CurrentSeries.pickComputerTeams;
    const int weather = CurrentSeries.weatherInterrupts,
              ballByBall = CurrentSeries.ballByBallWanted;
    const int commentary = int(CurrentSeries.commentaryWanted),
              number = CurrentSeries.oneOffTestNumber;
    EXPECT_EQ(homeControl, kComputerCaptain);
    EXPECT_EQ(pick, 1);
    EXPECT_EQ(weather, 0);
    EXPECT_EQ(ballByBall, 1);
    EXPECT_EQ(commentary, 1);
    EXPECT_EQ(number, 0);
    const int testIndex = Current.testIndex, copies = Current.useSeriesCopies;
    EXPECT_EQ(testIndex, 0);
    EXPECT_EQ(copies, 0);
    // A valid OK regroups the menu. Item 1206 stays available here because the first Test has not
    // been started; the automatic start below leaves it greyed instead.
    for (const int item : {1201, 1220, 2000, 2002, 1202, 1001, 1800, 1901, 1904, 1910}) {
        EXPECT_TRUE(platform::IsMenuItemGreyed(item)) << item;
    }
    for (const int item : {1205, 1002, 1206}) {
        EXPECT_FALSE(platform::IsMenuItemGreyed(item)) << item;
    }
    // With kAutoStartNextTest off, nothing is posted and the first Test waits for the user.
    EXPECT_TRUE(PostedMessages().empty());
}

// The only difference from a plain OK is the option bit: the set-up posts exactly one WM_STARTTEST
// with wParam 0 and greys item 1206, so the same Test cannot be started a second time from the
// menu.
TEST_F(SeriesStart, WithTheAutomaticStartTheFirstTestIsPostedAtOnce) {
    Options.gameBits = kAutoStartNextTest;
    Script("NewSeriesBox", {DialogAction::click(150)});
    StartSeries(0);
    const std::vector<platform::Message> posted = PostedMessages();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].number, WM_STARTTEST);
    EXPECT_EQ(posted[0].wParam, 0u);
    EXPECT_TRUE(platform::IsMenuItemGreyed(1206));
}

// One way to make OK refuse: the steps that spoil the proposals, the scripts for any picker those
// steps open, and the single message expected.
struct RefusedCase {
    const char* name;
    std::vector<DialogAction> actions; // in the box, before OK
    std::vector<platform::DialogScript> pickers;
    const char* message;
};

// Entry 1 of the sorted squad list is Northland, already the home squad, so picking it for the
// away side through 107 gives the same squad twice. Closing the picker opened by 103 does not keep
// the former squad but leaves the home side empty, which OK then refuses.
TEST_F(SeriesStart, ARefusedOkKeepsTheBoxOpenAndCancelChangesNothing) {
    // By name the squads run Eastmark, Northland, Southby, Westholm.
    const RefusedCase cases[] = {
        {"seven Tests", {DialogAction::type(108, "7")}, {}, "Invalid number of Tests."},
        {"no number", {DialogAction::type(108, "three")}, {}, "Invalid number of Tests."},
        {"an empty number", {DialogAction::type(108, "")}, {}, "Invalid number of Tests."},
        {"the same squad on both sides",
         {DialogAction::click(107)},
         {{"GetSquadBox", {DialogAction::select(200, 1), DialogAction::click(150)}}},
         "Selected same Squad twice!"},
        {"a closed squad picker",
         {DialogAction::click(103)},
         {{"GetSquadBox", {DialogAction::close()}}},
         "No Home Squad has been selected."},
    };
    for (const RefusedCase& refused : cases) {
        SCOPED_TRACE(refused.name);
        // Each case starts from the default proposals. Without this the bad number or the emptied
        // home side of one case would carry over into the next, and clearing the shown boxes keeps
        // the message count at one.
        SeriesSetupChoices = SetupChoices{};
        Headless().shownBoxes.clear();
        InitSeriesStructure(CurrentSeries);
        const auto before = std::make_unique<SeriesStructure>(CurrentSeries);
        std::vector<DialogAction> actions = refused.actions;
        actions.push_back(DialogAction::click(150));
        // Looks at the box after the refused OK: it must still be open and show the home side as
        // the choices hold it, Northland for squad 0 or blank after the closed picker.
        actions.push_back(DialogAction::look([](WindowId box) {
            EXPECT_FALSE(platform::FindWindow(box)->ended);
            EXPECT_EQ(platform::ControlText(box, 100),
                      SeriesSetupChoices.squad[0] == 0 ? "Northland" : "");
        }));
        // The refused OK leaves the box waiting, so Cancel is needed to end it and let StartSeries
        // return.
        actions.push_back(DialogAction::click(151));
        Script("NewSeriesBox", actions);
        for (const platform::DialogScript& picker : refused.pickers) {
            Headless().dialogScripts.push_back(picker);
        }
        StartSeries(0);
        EXPECT_TRUE(Headless().scriptFaults.empty());
        EXPECT_EQ(Messages(), std::vector<std::string>{refused.message});
        EXPECT_EQ(std::memcmp(before.get(), &CurrentSeries, sizeof CurrentSeries), 0);
        // Item 1201 is greyed by a valid set-up, so finding it available shows that the menu was
        // left alone as well as the record.
        EXPECT_FALSE(platform::IsMenuItemGreyed(1201));
        EXPECT_TRUE(PostedMessages().empty());
    }
}

// Clicks in the box and the controller names and control values they must give the home and away
// sides.
struct ControllerCase {
    std::vector<int> clicks;
    const char* homeName;
    const char* awayName;
    std::uint16_t homeControl;
    std::uint16_t awayControl;
};

// Numbers are given to persons, not to sides: with only 106 clicked the away side is Player No. 1,
// and it becomes No. 2 only when the home side is a person too. In the last case 101 undoes 102,
// so the later click of the pair counts.
TEST_F(SeriesStart, PersonsAreNamedPlayerNumberOneAtHomeFirstAndTheChoiceIsRemembered) {
    const ControllerCase cases[] = {
        {{102, 106}, "Player No. 1", "Player No. 2", kHumanCaptain, kHumanCaptain},
        {{106}, "Computer", "Player No. 1", kComputerCaptain, kHumanCaptain},
        {{102}, "Player No. 1", "Computer", kHumanCaptain, kComputerCaptain},
        {{102, 101}, "Computer", "Computer", kComputerCaptain, kComputerCaptain},
    };
    for (const ControllerCase& c : cases) {
        SCOPED_TRACE(c.homeName + std::string(" ") + c.awayName);
        // Brings both sides back to the computer, since the clicks listed in a case are meant as
        // changes from the default box.
        SeriesSetupChoices = SetupChoices{};
        std::vector<DialogAction> actions;
        for (const int id : c.clicks) {
            actions.push_back(DialogAction::click(id));
        }
        actions.push_back(DialogAction::click(150));
        Script("NewSeriesBox", actions);
        StartSeries(0);
        EXPECT_EQ(SeriesText(CurrentSeries.controllerName[0]), c.homeName);
        EXPECT_EQ(SeriesText(CurrentSeries.controllerName[1]), c.awayName);
        const std::uint16_t home = CurrentSeries.sideControl[0],
                            away = CurrentSeries.sideControl[1];
        EXPECT_EQ(home, c.homeControl);
        EXPECT_EQ(away, c.awayControl);
        // Opens the box again without resetting the choices, so the buttons must show what the
        // last OK stored. Cancel then leaves the series as it was.
        Script("NewSeriesBox", {DialogAction::look([&c](WindowId box) {
                                    EXPECT_EQ(Checked(box, 102), c.homeControl == kHumanCaptain);
                                    EXPECT_EQ(Checked(box, 106), c.awayControl == kHumanCaptain);
                                }),
                                DialogAction::click(151)});
        StartSeries(0);
    }
    EXPECT_TRUE(Headless().scriptFaults.empty());
}

TEST_F(SeriesStart, AOneOffTestIsRecordZeroOfOneTestAtTheChosenGroundUnderItsNumber) {
    // Button 133 selects number 3, counted from zero at 130, and 121 opens the ground picker. The
    // picker still starts on Oval, so changing the number does not by itself move the ground in an
    // open box.
    Script("OneOffTestBox", {DialogAction::look([](WindowId box) {
                                 EXPECT_EQ(platform::WindowText(box), "Play One Off Test");
                                 EXPECT_EQ(platform::ControlText(box, 120), "Oval");
                                 EXPECT_TRUE(Checked(box, 130));
                             }),
                             DialogAction::click(133), DialogAction::click(121),
                             DialogAction::look([](WindowId box) {
                                 EXPECT_EQ(platform::ControlText(box, 120), "Point");
                                 EXPECT_TRUE(Checked(box, 133));
                                 EXPECT_FALSE(Checked(box, 130));
                             }),
                             DialogAction::click(150)});
    // Sorted by name the grounds run Bay, Fields, Green, Heath, Oval, Park, Point, Road.
    Script("GetGroundBox", {DialogAction::look([](WindowId box) {
                                EXPECT_EQ(platform::ControlText(box, 200), "Oval");
                            }),
                            DialogAction::type(200, "po"), DialogAction::click(150)});
    StartSeries(1);
    EXPECT_TRUE(Headless().scriptFaults.empty());
    const int tests = CurrentSeries.testCount, number = CurrentSeries.oneOffTestNumber;
    const int testIndex = Current.testIndex;
    EXPECT_EQ(tests, 1);
    EXPECT_EQ(number, 3);
    // The running index follows the chosen number, 3, although the series holds one Test.
    EXPECT_EQ(testIndex, 3);
    // Point is ground 6 and goes into all six slots with its copy, so the ground is right
    // whichever slot the Test index leads to.
    for (int test = 0; test < 6; ++test) {
        EXPECT_EQ(CurrentSeries.testGround[test], 6) << test;
        EXPECT_EQ(std::string(TextOfField(CurrentSeries.groundCopy[test].name)), "Point");
    }
    // The next opening proposes the home squad's venue of the remembered number again.
    Script("OneOffTestBox", {DialogAction::look([](WindowId box) {
                                 EXPECT_EQ(platform::ControlText(box, 120), "Fields");
                                 EXPECT_TRUE(Checked(box, 133));
                             }),
                             DialogAction::click(151)});
    StartSeries(1);
    EXPECT_TRUE(Headless().scriptFaults.empty());
}

TEST_F(SeriesStart, AOneOffTestWithoutAGroundIsRefused) {
    // With two venues left, the home squad has a ground for numbers 0 and 1 only.
    SquadTable[0].groundCount = 2;
    // Button 135 stands for number 5. Cancel drops the series but keeps this number, so the next
    // opening looks for a venue past the squad's two and proposes a blank ground.
    Script("OneOffTestBox", {DialogAction::click(135), DialogAction::click(151)});
    StartSeries(1);
    // OK on the blank ground is refused and the box stays open, hence the Cancel that follows it
    // in the script.
    Script("OneOffTestBox", {DialogAction::look([](WindowId box) {
                                 EXPECT_EQ(platform::ControlText(box, 120), "");
                             }),
                             DialogAction::click(150), DialogAction::click(151)});
    StartSeries(1);
    EXPECT_EQ(Messages(), std::vector<std::string>{"No Ground has been selected."});
    EXPECT_TRUE(Headless().scriptFaults.empty());
}

TEST_F(SeriesStart, ANewSeriesSwitchesOffALeagueThatHasFinished) {
    for (const bool running : {false, true}) {
        CurrentLeague.kind = 3;
        // Item 1800 tells a finished league from a running one: available means finished, greyed
        // means still running. Both values are set on every pass because the StartSeries before it
        // may have cleared the kind and greys the item.
        platform::EnableMenuItem(1800, !running);
        Script("NewSeriesBox", {DialogAction::click(150)});
        StartSeries(0);
        const int kind = CurrentLeague.kind;
        // The finished league of kind 3 is switched off to 0, while the running one keeps its kind
        // through the new series.
        EXPECT_EQ(kind, running ? 3 : 0) << running;
    }
}

} // namespace
