// Setting up a league through the New League box: what it proposes, how rows are added and
// cleared, what OK refuses (each with its message, the box staying open) and the league a valid
// OK leaves, with its first fixture installed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "competition/league_start.h"
#include "competition/state.h"
#include "data/none.h"
#include "data/position_file.h"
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
#include "tests/support/temp_folder.h"

namespace {

using platform::DialogAction;
using platform::WindowId;

// The named squads of the tables, in table order.
constexpr int kNorthland = 0;
// Table squad 1 is skipped here because it has no name. The box does not propose it, and the
// refused cases choose it on purpose.
constexpr int kEastmark = 2;
constexpr int kWestholm = 3;
constexpr int kSouthby = 4;

// Gives each test newly built tables, a main window that records posted messages, and the main
// menu. The league, the options and the remembered choices are globals, so a test that runs
// several cases has to reset what the case before it changed.
class LeagueSetup : public ::testing::Test {
  protected:
    void SetUp() override {
        BuildSetupTables();
        CreateRecordingMainWindow();
        platform::SetMainMenu(resources::MainMenuResource(), {});
        SetDefaultOptions(Options);
        // The option bits are cleared after the defaults are filled in, so a test has only the
        // bits it sets itself. In particular, the next series does not start automatically unless
        // a test asks for it.
        Options.gameBits = 0;
        DatabasePath = folder / "Setup.db";
    }

    // Scripts are queued before the call that opens the box. When the same box opens twice, the
    // scripts are used in the order they were added.
    static void Script(const char* box, std::vector<DialogAction> actions) {
        Headless().dialogScripts.push_back({box, std::move(actions)});
    }

    // Rows chosen before, as the box remembers them.
    static void Remember(std::vector<std::uint16_t> squads) {
        // Only the row count and the rows given are written. Later rows and the other choices keep
        // their values, so a loop over cases resets LeagueSetupChoices before calling this.
        LeagueSetupChoices.rows = std::uint16_t(squads.size());
        for (std::size_t row = 0; row < squads.size(); ++row) {
            LeagueSetupChoices.squad[row] = squads[row];
        }
    }

    // Checks title and icon while collecting the texts, so it suits error boxes only; a test
    // expecting an information box reads shownBoxes directly. The list is not emptied, and a
    // second call returns the same messages again.
    static std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        for (const platform::MessageBoxRequest& box : Headless().shownBoxes) {
            EXPECT_EQ(box.title, "Quillmont - Error");
            EXPECT_EQ(box.icon, platform::MessageIcon::Warning);
            texts.push_back(box.text);
        }
        return texts;
    }

    // As a member it exists before SetUp builds the database path from it, and it lasts until the
    // test object is destroyed.
    TempFolder folder;
};

// A control counts as shown only when it is both visible and enabled. A false result therefore
// does not tell a hidden control from a greyed one, and where that matters the tests ask for
// visibility alone.
bool Shown(WindowId box, int id) {
    return platform::IsControlVisible(box, id) && platform::IsControlEnabled(box, id);
}

std::string Text(const char (&field)[21]) {
    return std::string(TextOfField(field));
}

TEST_F(LeagueSetup, WithFewerThanTwoSquadsTheBoxDoesNotOpen) {
    // Replaces the tables made in SetUp with ones holding a single squad, so the refusal has to
    // come before any box opens.
    ASSERT_EQ(ReallocateAndInitTables(NumberStructure{20, 1, 2, 10, 1, 0, 0}), 1);
    StartNewLeague();
    EXPECT_TRUE(Headless().shownDialogs.empty());
    EXPECT_EQ(Messages(), std::vector<std::string>{"Not enough Squads to play a League."});
    EXPECT_EQ(CurrentLeague.kind, 0);
}

TEST_F(LeagueSetup, TheBoxProposesTheNamedSquadsAndOkStartsTheLeagueWithItsFirstFixture) {
    // These bits are set beforehand because the league and its first series are expected to take
    // them over, as commentaryWanted and pickComputerTeams.
    Options.gameBits = kCommentaryOutput | kPickComputerTeams;
    Script("NewLeagueBox",
           {DialogAction::look([](WindowId box) {
                EXPECT_EQ(platform::WindowText(box), "New League");
                const char* names[] = {"Northland", "Eastmark", "Westholm", "Southby"};
                // Control numbers follow the row: 200 + row is the button that adds a squad, 300 +
                // row the name, 400 + 2 * row and the next number the choice of captain, and 500 +
                // row the button that clears the row. The later clicks on 403 and 407 thus give
                // rows 1 and 3 to persons.
                for (int row = 0; row < 4; ++row) {
                    EXPECT_EQ(platform::ControlText(box, 300 + row), names[row]);
                    EXPECT_TRUE(Shown(box, 200 + row) && Shown(box, 500 + row));
                    EXPECT_TRUE(platform::IsControlChecked(box, 400 + 2 * row));
                }
                // Four of the five slots are chosen: the fifth row offers its button alone.
                EXPECT_TRUE(Shown(box, 204));
                // Row 4 has its captain choice at 400 + 2 * 4 = 408.
                EXPECT_FALSE(Shown(box, 304) || Shown(box, 408) || Shown(box, 504));
                EXPECT_FALSE(Shown(box, 205));
                EXPECT_EQ(platform::ControlText(box, 600), "6");
                EXPECT_TRUE(Shown(box, 599) && Shown(box, 601));
                EXPECT_FALSE(Shown(box, 799) || Shown(box, 800));
                EXPECT_FALSE(platform::IsControlChecked(box, 900));
                EXPECT_TRUE(platform::IsControlChecked(box, 901));
            }),
            DialogAction::click(403), DialogAction::click(407), DialogAction::click(900),
            DialogAction::type(600, "2"), DialogAction::click(150)});
    StartNewLeague();
    EXPECT_TRUE(Headless().scriptFaults.empty());
    EXPECT_TRUE(Headless().shownBoxes.empty());
    EXPECT_EQ(CurrentLeague.kind, 2);
    EXPECT_EQ(CurrentLeague.squadCount, 4);
    // A slot holds the squad's number in the tables, not its row, and leagueSlot leads back the
    // other way: Eastmark is table squad 2 in slot 1.
    const std::int16_t squads[] = {kNorthland, kEastmark, kWestholm, kSouthby};
    const std::uint16_t controllers[] = {1, 2, 1, 2};
    for (int slot = 0; slot < 4; ++slot) {
        EXPECT_EQ(CurrentLeague.squad[slot], squads[slot]);
        EXPECT_EQ(CurrentLeague.controller[slot], controllers[slot]);
        EXPECT_EQ(SquadTable[squads[slot]].leagueSlot, slot);
    }
    EXPECT_EQ(CurrentLeague.ballByBallWanted, 1);
    const std::uint32_t commentary = CurrentLeague.commentaryWanted;
    EXPECT_EQ(commentary, 1u);
    EXPECT_EQ(LeagueComplete, 0);
    EXPECT_EQ(LeagueSetupChoices.testCount, 2);
    // Round 1 by home squads' names: Southby v Eastmark, then Westholm v Northland.
    EXPECT_EQ(CurrentSeries.squad[0], kSouthby);
    // The draw pairs slot 2 with slot 0 and slot 3 with slot 1. Sorting by home name then puts
    // Southby, slot 3, ahead of Westholm, slot 2.
    EXPECT_EQ(CurrentSeries.squad[1], kEastmark);
    EXPECT_EQ(CurrentSeries.testCount, 2);
    EXPECT_EQ(Text(CurrentSeries.squadCopy[0].name), "Southby");
    // Both Tests are played on the home squad's grounds in their listed order, which is why a
    // squad needs at least as many grounds as there are Tests in a series.
    EXPECT_EQ(CurrentSeries.testGround[0], SquadTable[kSouthby].grounds[0]);
    EXPECT_EQ(CurrentSeries.testGround[1], SquadTable[kSouthby].grounds[1]);
    EXPECT_EQ(CurrentSeries.pickComputerTeams, 1);
    EXPECT_EQ(CurrentSeries.weatherInterrupts, 0);
    EXPECT_EQ(Current.testIndex, 0);
    // Without the automatic start the first Test waits for Play next Series Test.
    EXPECT_TRUE(PostedMessages().empty());
    // New leagues are barred while one is running, and 1810, which plays the next League Series,
    // stays greyed while the first series is still to be played.
    for (const int item : {1800, 1201, 1220, 1202, 1203, 1001, 1901, 1904, 1910, 1810}) {
        EXPECT_TRUE(platform::IsMenuItemGreyed(item)) << item;
    }
    for (const int item : {1206, 1205, 1002, 1801, 1802, 1803, 1804}) {
        EXPECT_FALSE(platform::IsMenuItemGreyed(item)) << item;
    }
}

TEST_F(LeagueSetup, PersonsAreNamedInTheOrderOfTheirSlots) {
    // Slots 0 and 2 captained by persons, 1 and 3 by the computer: the second fixture of round 4
    // plays slot 0 at home to slot 2 (Northland v Westholm), the first of round 5 slot 0 to
    // slot 1 (Northland v Eastmark).
    Options.gameBits = kAutoStartNextSeries;
    Script("NewLeagueBox", {DialogAction::click(401), DialogAction::click(405),
                            DialogAction::type(600, "1"), DialogAction::click(150)});
    StartNewLeague();
    ASSERT_EQ(LeagueComplete, 0);
    // StartNewLeague has already installed the first fixture. Seven more steps reach the eighth,
    // and at two fixtures a round that is round index 3, pairing 1.
    for (int fixture = 0; fixture < 7; ++fixture) {
        PlayNextLeagueTest();
    }
    ASSERT_EQ(CurrentLeague.round, 3);
    ASSERT_EQ(CurrentSeries.squad[0], kNorthland);
    ASSERT_EQ(CurrentSeries.squad[1], kWestholm);
    EXPECT_EQ(Text(CurrentSeries.controllerName[0]), "Player 1");
    // Numbers are given to persons alone: Westholm in slot 2 is Player 2 because slot 1 belongs to
    // the computer.
    EXPECT_EQ(Text(CurrentSeries.controllerName[1]), "Player 2");
    EXPECT_EQ(CurrentSeries.sideControl[1], kHumanCaptain);
    PlayNextLeagueTest();
    ASSERT_EQ(CurrentSeries.squad[1], kEastmark);
    EXPECT_EQ(Text(CurrentSeries.controllerName[0]), "Player 1");
    EXPECT_EQ(Text(CurrentSeries.controllerName[1]), "Computer");
    EXPECT_EQ(CurrentSeries.sideControl[1], kComputerCaptain);
}

TEST_F(LeagueSetup, ClearingARowMovesTheRowsBelowUpAndLeavesTheLastForAdding) {
    // Row 2 is given to a person before row 1 is cleared, so the check on 403 shows that the
    // captain moves up together with Westholm. Afterwards only the first free row, 3, offers its
    // button.
    Script("NewLeagueBox",
           {DialogAction::click(405), DialogAction::click(501),
            DialogAction::look([](WindowId box) {
                EXPECT_EQ(platform::ControlText(box, 301), "Westholm");
                EXPECT_TRUE(platform::IsControlChecked(box, 403));
                EXPECT_EQ(platform::ControlText(box, 302), "Southby");
                EXPECT_EQ(platform::ControlText(box, 303), "");
                EXPECT_TRUE(Shown(box, 203) && platform::IsControlVisible(box, 303));
                EXPECT_FALSE(Shown(box, 406) || Shown(box, 407) || Shown(box, 503));
                EXPECT_FALSE(Shown(box, 204));
            }),
            // A picker closed on the empty row adds nothing; OK on one adds the squad shown.
            DialogAction::click(203), DialogAction::look([](WindowId box) {
                EXPECT_EQ(platform::ControlText(box, 303), "");
                // The remembered row count follows the box while it is open and does not wait for
                // OK.
                EXPECT_EQ(LeagueSetupChoices.rows, 3);
            }),
            DialogAction::click(203), DialogAction::look([](WindowId box) {
                EXPECT_FALSE(platform::ControlText(box, 303).empty());
                EXPECT_TRUE(Shown(box, 503) && Shown(box, 406));
                EXPECT_EQ(LeagueSetupChoices.rows, 4);
                EXPECT_TRUE(Shown(box, 204));
            }),
            DialogAction::click(151)});
    // The first picker is closed and the second accepted, matching the two clicks on 203 in that
    // order.
    Script("GetSquadBox", {DialogAction::close()});
    Script("GetSquadBox", {DialogAction::click(150)});
    StartNewLeague();
    EXPECT_TRUE(Headless().scriptFaults.empty());
    EXPECT_EQ(CurrentLeague.kind, 0);
    EXPECT_EQ(LeagueComplete, 1);
}

TEST_F(LeagueSetup, APlayByMailLeagueIsNamedAndWaitsForItsFirstRound) {
    Script("NewLeagueBox", {DialogAction::click(700), DialogAction::look([](WindowId box) {
                                EXPECT_TRUE(platform::IsControlChecked(box, 700));
                                EXPECT_FALSE(Shown(box, 599) || Shown(box, 601) || Shown(box, 400));
                                EXPECT_TRUE(Shown(box, 600) && Shown(box, 799) && Shown(box, 800));
                            }),
                            DialogAction::type(800, "Winter Pool"), DialogAction::click(150)});
    StartNewLeague();
    EXPECT_TRUE(Headless().scriptFaults.empty());
    EXPECT_EQ(CurrentLeague.kind, kPlayByMailLeague);
    EXPECT_EQ(std::string(TextOfField(CurrentLeague.name)), "Winter Pool");
    // A pairing of -1 stands before the first fixture, so the first step forward lands on pairing
    // 0 of round 0.
    EXPECT_EQ(CurrentLeague.pairing, -1);
    EXPECT_EQ(LeagueSetupChoices.testCount, 1);
    EXPECT_TRUE(PostedMessages().empty());
    // This box gives information and is not an error, so it is read directly; Messages would fail
    // on its title and icon.
    ASSERT_EQ(Headless().shownBoxes.size(), 1u);
    EXPECT_EQ(Headless().shownBoxes[0].text,
              "Saving current position and creating starting files.");
    // The league is kept as it starts: read back, it waits for its first round.
    const auto started = std::make_unique<LeagueStructure>(CurrentLeague);
    // The league in memory is wiped first, so that the match below can come only from the saved
    // position.
    InitLeagueStructure(CurrentLeague);
    CurrentLeague.kind = 0;
    ASSERT_EQ(LoadSavedPosition(), 1);
    // Comparing all the bytes catches a field lost in saving without naming the fields one by one.
    EXPECT_EQ(std::memcmp(&CurrentLeague, started.get(), sizeof CurrentLeague), 0);
    for (const int item : {1810, 1901, 1909}) {
        EXPECT_FALSE(platform::IsMenuItemGreyed(item)) << item;
    }
    for (const int item : {1205, 1904, 1206}) {
        EXPECT_TRUE(platform::IsMenuItemGreyed(item)) << item;
    }
    // The first fixture of round 1 is the first played.
    PlayNextLeagueTest();
    EXPECT_EQ(CurrentLeague.round, 0);
    EXPECT_EQ(CurrentLeague.pairing, 0);
    EXPECT_EQ(CurrentSeries.squad[0], kSouthby);
    EXPECT_EQ(CurrentSeries.testCount, 1);
    EXPECT_EQ(CurrentSeries.weatherInterrupts, 0);
    // The Test is posted at once although the automatic start is off in this test.
    const std::vector<platform::Message> posted = PostedMessages();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].number, WM_STARTTEST);
}

// One way for OK to be refused. The rows are remembered before the box opens, and change is a
// plain function pointer, so its lambdas cannot capture anything; nullptr leaves the tables as
// built. The focus is a name control, 300 plus the row at fault.
struct RefusedCase {
    const char* name;
    std::vector<std::uint16_t> rows;
    std::vector<DialogAction> actions; // in the box, before OK
    void (*change)();                  // to the tables, before the box opens
    const char* message;
    int focus; // the control that has the focus, -1 for any
};

TEST_F(LeagueSetup, ARefusedOkKeepsTheBoxOpenWithItsMessageAndTheLeagueUntouched) {
    const std::vector<std::uint16_t> all = {kNorthland, kEastmark, kWestholm, kSouthby};
    // Neighbouring cases mark the limits. The name "W" is too short, while "Wx" gets as far as the
    // check for an odd number of squads, which applies to play-by-mail leagues only. For a squad
    // chosen twice the focus goes to the later row, 302, not to the first.
    const RefusedCase cases[] = {
        {"one squad", {kNorthland}, {}, nullptr, "Not enough squads currently selected.", -1},
        {"seven Tests",
         all,
         {DialogAction::type(600, "7")},
         nullptr,
         "Invalid number of Tests.",
         -1},
        {"no number", all, {DialogAction::type(600, "")}, nullptr, "Invalid number of Tests.", -1},
        {"no league name",
         all,
         {DialogAction::click(700), DialogAction::type(800, "W")},
         nullptr,
         "No League name entered.",
         -1},
        {"an odd play-by-mail league",
         {kNorthland, kEastmark, kWestholm},
         {DialogAction::click(700), DialogAction::type(800, "Wx")},
         nullptr,
         "Odd number of squads currently selected.",
         -1},
        {"an unnamed squad", {kNorthland, 1}, {}, nullptr, "Invalid Squad selected!", 301},
        {"a squad twice",
         {kEastmark, kNorthland, kEastmark},
         {},
         nullptr,
         "Eastmark selected more than once.",
         302},
        {"too few players",
         all,
         {},
         [] { SquadTable[kEastmark].playerCount = 10; },
         "Eastmark does not have enough players.",
         301},
        {"too few fit players",
         all,
         {},
         [] {
             // The player count stays as it was and only the number of fit players falls, so the
             // refusal has to be the one about fitness.
             for (int i = 0; i < 4; ++i) {
                 PlayerTable[SquadTable[kWestholm].players[i]].injuryTests = 2;
             }
         },
         "Westholm does not have enough fit players.",
         302},
        {"too few venues",
         all,
         {DialogAction::type(600, "3")},
         [] { SquadTable[kSouthby].groundCount = 2; },
         "Southby does not have enough Test venues.",
         303},
        {"a player in two squads",
         all,
         {},
         [] { SquadTable[kSouthby].players[5] = SquadTable[kNorthland].players[3]; },
         "A B S0P3 is in more than one Squad!",
         -1},
    };
    for (const RefusedCase& refused : cases) {
        SCOPED_TRACE(refused.name);
        // Rebuilding the tables undoes the change made by the case before, so it must come ahead
        // of this case's own change.
        BuildSetupTables();
        if (refused.change != nullptr) {
            refused.change();
        }
        LeagueSetupChoices = LeagueChoices{};
        Remember(refused.rows);
        Headless().shownBoxes.clear();
        std::vector<DialogAction> actions = refused.actions;
        actions.push_back(DialogAction::click(150));
        // This look runs after OK has been refused and before Cancel. Without the click on 151
        // that follows, the box would stay open. Capturing the case by reference works because
        // StartNewLeague runs the script within the same pass of the loop.
        actions.push_back(DialogAction::look([&refused](WindowId box) {
            EXPECT_FALSE(platform::FindWindow(box)->ended);
            if (refused.focus >= 0) {
                EXPECT_EQ(Headless().focusedControl, platform::ControlWindow(box, refused.focus));
            }
        }));
        actions.push_back(DialogAction::click(151));
        Script("NewLeagueBox", actions);
        StartNewLeague();
        EXPECT_TRUE(Headless().scriptFaults.empty());
        // Comparing the whole list also shows that one message was given and that checking stopped
        // at the first fault.
        EXPECT_EQ(Messages(), std::vector<std::string>{refused.message});
        EXPECT_EQ(CurrentLeague.kind, 0);
        EXPECT_EQ(CurrentLeague.squadCount, 0);
        EXPECT_FALSE(platform::IsMenuItemGreyed(1800));
    }
}

// An accepted league makes every player of the database fit, though the set-up counted the
// injured.
TEST_F(LeagueSetup, EveryPlayerIsFitOnceTheLeagueIsAccepted) {
    // One injured Northland player leaves enough fit ones for OK to pass, unlike the four injured
    // at Westholm in the refused cases.
    PlayerTable[SquadTable[kNorthland].players[0]].injuryTests = 2;
    PlayerTable[119].injuryTests = 1;
    Script("NewLeagueBox", {DialogAction::type(600, "1"), DialogAction::click(150)});
    StartNewLeague();
    for (int player = 0; player < TableCounts.players; ++player) {
        EXPECT_EQ(PlayerTable[player].injuryTests, 0) << player;
    }
}

// Advancing through the fixture table, byes skipped, to the league's end.
struct AdvanceCase {
    std::vector<std::uint16_t> rows;
    // Byes are not counted, so this is n * (n - 1): three squads play 6.
    int fixtures;
    // The round index once the league is over, which lies beyond the last round played. Two squads
    // play 2 rounds and end at 4; three or four squads play 6 and end at 8.
    int endRound;
};

TEST_F(LeagueSetup, TheLeaguePlaysEachFixtureBetweenTwoSquadsOnceAndThenEnds) {
    const AdvanceCase cases[] = {
        {{kNorthland, kEastmark}, 2, 4},
        {{kNorthland, kEastmark, kWestholm}, 6, 8},
        {{kNorthland, kEastmark, kWestholm, kSouthby}, 12, 8},
    };
    for (const AdvanceCase& c : cases) {
        SCOPED_TRACE(c.rows.size());
        LeagueSetupChoices = LeagueChoices{};
        Remember(c.rows);
        // Clears the kind left by the league of the case before, so each case starts with no
        // league.
        CurrentLeague.kind = 0;
        Script("NewLeagueBox", {DialogAction::type(600, "1"), DialogAction::click(150)});
        Script("LeagueResultsBox", {DialogAction::click(150)});
        Script("LeagueTableBox", {DialogAction::click(150)});
        StartNewLeague();
        // The first fixture is recorded before the loop because StartNewLeague installs it; the
        // loop sees only those that follow.
        std::vector<std::pair<int, int>> played = {
            {CurrentSeries.squad[0], CurrentSeries.squad[1]}};
        for (;;) {
            PlayNextLeagueTest();
            // The end is tested before recording, since the last call finishes the league and
            // brings no new fixture to add.
            if (LeagueComplete != 0) {
                break;
            }
            played.emplace_back(CurrentSeries.squad[0], CurrentSeries.squad[1]);
            // Stops the test if the league never ends; the largest case has 12 fixtures.
            ASSERT_LE(played.size(), 20u);
        }
        EXPECT_TRUE(Headless().scriptFaults.empty());
        EXPECT_EQ(int(played.size()), c.fixtures);
        // std::unique finds only neighbouring repeats, so the list is sorted first. The pairs keep
        // home and away apart, so a return fixture is not a repeat.
        std::sort(played.begin(), played.end());
        EXPECT_EQ(std::unique(played.begin(), played.end()), played.end());
        EXPECT_EQ(CurrentLeague.round, c.endRound);
        EXPECT_FALSE(platform::IsMenuItemGreyed(1800));
        EXPECT_TRUE(platform::IsMenuItemGreyed(1810));
        EXPECT_TRUE(platform::IsMenuItemGreyed(1803));
        EXPECT_FALSE(platform::IsMenuItemGreyed(1801));
        PostedMessages();
    }
}

} // namespace
