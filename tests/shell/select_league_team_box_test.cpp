// The box in which a play-by-mail squad's orders are entered: its rows, its bars, the checks of
// the opening bowlers and keeper (each with its message, the box staying open), what OK stores,
// and the XI of the last round offered again.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/state.h"
#include "engine/team_choice.h"
#include "platform/controls.h"
#include "platform/windows.h"
#include "shell/select_league_team_box.h"
#include "tests/engine/match_fixture.h"
#include "tests/engine/painted_texts.h"
#include "tests/support/headless.h"

namespace {

using platform::DialogAction;
using platform::WindowId;

// Northland's side in the Test being picked: it is squad 0 and at home in the round under way. The
// same squad had side 1 in the round before, so orders taken over from that round cross from index
// 1 to index 0.
constexpr int kSide = 0;
constexpr int kOk = 150;
// These two buttons fill in a whole side. Per-player controls are numbered from the squad slot:
// 100 + slot is the tick, 200 + slot the batting bar and 300 + slot the bowling bar, with 220 and
// 320 for the team's own bars.
constexpr int kComputerSide = 120;
constexpr int kLastTestSide = 121;
// The three entry fields take a place in the batting order counted from 1, not a squad slot.
constexpr int kFirstBowler = 400;
constexpr int kSecondBowler = 401;
constexpr int kKeeper = 402;

// Rows of the 13-pixel list font with 1 of leading on the headless back end.
constexpr int Y(int row) {
    return 14 * row;
}

// The texts of a row as last painted: a player's row holds seven, the team's three.
std::vector<std::string> TextsAt(WindowId box, int row) {
    std::vector<std::string> texts;
    for (const PaintedText& text : PaintedRow(box, Y(row))) {
        texts.push_back(text.text);
    }
    // Repainting a row adds its texts after the earlier ones, so only the last painting counts:
    // seven texts for a player, three for the team in row 24. The heading rows 1 and 2 differ in
    // length and are taken whole.
    const std::size_t painted = row <= 2 ? texts.size() : row == 24 ? 3 : 7;
    // The smaller of the two counts keeps the start of the range inside the vector when a row was
    // painted with fewer texts than expected; the comparison in the test then fails instead of
    // reading out of bounds.
    return std::vector<std::string>(texts.end() - std::min(painted, texts.size()), texts.end());
}

// The order of the slots matters, as the box gives out batting places in the order of the ticks:
// {3, 0} puts slot 3 at number 1 and slot 0 at number 2.
std::vector<DialogAction> Ticks(std::vector<int> slots) {
    std::vector<DialogAction> actions;
    for (const int slot : slots) {
        actions.push_back(DialogAction::click(100 + slot));
    }
    return actions;
}

std::vector<DialogAction> Then(std::vector<DialogAction> first, std::vector<DialogAction> more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

// The texts are set when the script reaches this action, not when it is built. The lambda copies
// the pointers and not the characters, so the strings must outlive the run of the box; the callers
// pass literals.
DialogAction Entries(const char* first, const char* second, const char* keeper) {
    return DialogAction::look([=](WindowId box) {
        platform::SetControlText(box, kFirstBowler, first);
        platform::SetControlText(box, kSecondBowler, second);
        platform::SetControlText(box, kKeeper, keeper);
    });
}

class SelectLeagueTeamBox : public ::testing::Test {
  protected:
    void SetUp() override {
        SetUpMatch(14);
        platform::CreateMainWindow({"Quillmont", {0, 0, 800, 600}, {0, 128, 0}, "", nullptr});
        // Skills follow the slot so that a painted row shows whose it is: slot 4 bats at 56 and
        // bowls at 14.
        for (int slot = 0; slot < 14; ++slot) {
            PlayerStructure& player = SquadPlayer(kSide, slot);
            player.battingSkill = std::uint8_t(60 - slot);
            player.bowlingSkill = std::uint8_t(10 + slot);
            player.bowlingType = 8;
            player.bowlingRole = 64;
            player.morale = 4;
        }
        // Slot 13 differs from the rest in its bowling type, and it is the keeper in the tests
        // that choose one by squad slot.
        SquadPlayer(kSide, 13).bowlingType = -1;
        // Every place starts empty, so an XI found after OK was stored by the box.
        for (int place = 0; place < 11; ++place) {
            CurrentTest->xi[place][kSide] = -1;
        }
        // A play-by-mail league of the two squads in its second round, Northland at home; in the
        // first it played away.
        InitLeagueStructure(CurrentLeague);
        CurrentLeague.kind = kPlayByMailLeague;
        CurrentLeague.squadCount = 2;
        CurrentLeague.squad[0] = 0;
        CurrentLeague.squad[1] = 1;
        // Each pair is home squad, then away squad. Round 0 has squad 0 away to squad 1, which
        // makes its cell in the series grid 1 * 10 + 0 = 10.
        CurrentLeague.fixtures[0][0] = {1, 0};
        CurrentLeague.fixtures[1][0] = {0, 1};
        CurrentLeague.round = 1;
        CurrentLeague.pairing = 0;
        Current.testIndex = 0;
    }

    // The script is queued before the box opens, since the call returns only once the box has
    // ended. A script must therefore finish with an OK that is accepted. Faults are cleared after
    // the check so that one bad script is not reported again by the next run.
    static void Run(std::vector<DialogAction> actions) {
        Headless().dialogScripts.push_back({"SelectLeagueTeamBox", std::move(actions)});
        RunSelectLeagueTeamBox(kSide);
        EXPECT_EQ(Headless().scriptFaults, std::vector<std::string>{});
        Headless().scriptFaults.clear();
    }

    // Last round's XI of Northland, away in cell 10: slots 12 down to 2, aggressions by place,
    // slot 3 and slot 4 to open the bowling and slot 13 keeping wicket.
    static void KeepLastRoundOrders() {
        TestStructure& last = LeagueSeriesGrid[10].tests[0];
        for (int place = 0; place < 11; ++place) {
            // Side 1 is used throughout, as Northland was the away squad. Place 0 gets slot 12 and
            // place 10 gets slot 2, so slot 3 stands at place 9 and slot 4 at place 8.
            last.xi[place][1] = std::int16_t(12 - place);
            last.enteredBattingAggression[place][1] = std::uint16_t(place % 11);
            last.enteredBowlingAggression[place][1] = std::uint16_t(10 - place);
        }
        last.teamBattingAggression[1] = 8;
        last.teamBowlingAggression[1] = 2;
        // The opening bowlers are kept as places counted from 0, unlike the keeper below.
        last.firstOpeningBowler[1] = 9;  // slot 3
        last.secondOpeningBowler[1] = 8; // slot 4
        last.keeper[1] = 13;             // a squad slot, as the Test kept it
        // This must follow the loop: slot 13 takes the first place from slot 12, so that the
        // keeper is one of the eleven. The order is then 13, 11, 10 and so on down to 2.
        last.xi[0][1] = 13;
    }
};

TEST_F(SelectLeagueTeamBox, ItOpensWithNobodyPickedAndTheBarsAtTheMiddle) {
    // An injured player's row is still painted, but his tick and bar are hidden. Slot 4 is in row
    // 3 + 4 = 7.
    SquadPlayer(kSide, 4).injuryTests = 2;
    Run({DialogAction::look([](WindowId box) {
             EXPECT_EQ(platform::WindowText(box), "Select team for Northland");
             EXPECT_EQ(TextsAt(box, 1), (std::vector<std::string>{"Player", "Batting", "Bowling",
                                                                  "Morale", "Status"}));
             EXPECT_EQ(TextsAt(box, 2),
                       (std::vector<std::string>{"Skill", "Skill", "Aggression", "Aggression"}));
             EXPECT_EQ(TextsAt(box, 3), (std::vector<std::string>{"N0", "60", "   ", "10", "   ",
                                                                  "Fair", "Not Selected"}));
             EXPECT_EQ(TextsAt(box, 7), (std::vector<std::string>{"N4", "56", "   ", "14", "   ",
                                                                  "Injured", "2 Tests"}));
             EXPECT_EQ(TextsAt(box, 24), (std::vector<std::string>{"Team", "   ", "   "}));
             EXPECT_FALSE(platform::IsControlVisible(box, 104));
             EXPECT_FALSE(platform::IsControlVisible(box, 204));
             // The squad has slots 0 to 13, so the tick of a fifteenth player stays hidden.
             EXPECT_FALSE(platform::IsControlVisible(box, 114));
             EXPECT_TRUE(platform::IsControlVisible(box, 200));
             EXPECT_FALSE(platform::IsControlEnabled(box, 200));
             EXPECT_EQ(platform::ScrollPosition(box, 300), 5);
             for (const int id : {kOk, 220, 320, kFirstBowler, kSecondBowler, kKeeper}) {
                 EXPECT_FALSE(platform::IsControlEnabled(box, id)) << id;
             }
             EXPECT_TRUE(platform::IsControlEnabled(box, kLastTestSide));
             // The painted rows and the controls on them keep to the box.
             EXPECT_LE(platform::WindowRectangle(platform::ControlWindow(box, kOk)).bottom,
                       platform::ClientSize(box).height);
             EXPECT_GT(platform::WindowRectangle(platform::ControlWindow(box, kOk)).top, Y(25));
         }),
         DialogAction::click(kComputerSide), DialogAction::click(kOk)});
    // In the first round there is no last Test to take the side from.
    CurrentLeague.round = 0;
    // OK is disabled until eleven are picked, so the computer's side is asked for just to let the
    // box end.
    Run({DialogAction::look(
             [](WindowId box) { EXPECT_FALSE(platform::IsControlEnabled(box, kLastTestSide)); }),
         DialogAction::click(kComputerSide), DialogAction::click(kOk)});
}

TEST_F(SelectLeagueTeamBox, ATwelfthTickTakesBackOkAndTheTeamControls) {
    std::vector<bool> enabled;
    // The action is copied into the script three times, and each copy adds six answers to the same
    // vector, giving the eighteen values compared below.
    auto note = DialogAction::look([&enabled](WindowId box) {
        for (const int id : {kOk, 220, 320, kFirstBowler, kSecondBowler, kKeeper}) {
            enabled.push_back(platform::IsControlEnabled(box, id));
        }
    });
    // Slot 11 is the twelfth tick and slot 0 is then taken off again, so the count goes 11, 12, 11
    // and the controls go on, off and on.
    Run(Then(Ticks({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}),
             {note, DialogAction::click(111), note, DialogAction::click(100), note,
              Entries("2", "3", "1"), DialogAction::click(kOk)}));
    EXPECT_EQ(enabled,
              (std::vector<bool>{true, true, true, true, true, true, false, false, false, false,
                                 false, false, true, true, true, true, true, true}));
}

TEST_F(SelectLeagueTeamBox, TheBarsOfAPickedPlayerAndOfTheTeamSetTheAggressions) {
    std::vector<std::string> row, team;
    // Slot 3 is ticked before slot 0 so that place and slot differ: slot 0, whose bars are moved
    // here, is number 2. The bars start at 5; one line right gives 6, and the page and line moves
    // end at 0 and 10.
    Run(Then(Ticks({3, 0, 1, 2, 4, 5, 6, 7, 8, 9, 13}),
             {DialogAction::scroll(200, platform::kScrollLineRight),
              DialogAction::scroll(300, platform::kScrollPageLeft),
              DialogAction::scroll(300, platform::kScrollLineLeft),
              DialogAction::scroll(220, platform::kScrollPageRight),
              DialogAction::scroll(220, platform::kScrollLineRight),
              DialogAction::scroll(320, platform::kScrollThumbReleased, 7),
              // A bar of a player not picked does not move.
              DialogAction::scroll(210, platform::kScrollLineRight),
              DialogAction::look([&](WindowId box) {
                  row = TextsAt(box, 3);
                  team = TextsAt(box, 24);
                  EXPECT_EQ(platform::ScrollPosition(box, 210), 5);
              }),
              Entries("10", "9", "11"), DialogAction::click(kOk)}));
    EXPECT_EQ(
        row, (std::vector<std::string>{"N0", "60", "  6", "10", "  0", "Fair", "  Player No.2  "}));
    EXPECT_EQ(team, (std::vector<std::string>{"Team", " 10", "  7"}));
    // The XI in the order ticked, with the aggressions of each place and the team's.
    const int order[] = {3, 0, 1, 2, 4, 5, 6, 7, 8, 9, 13};
    // The aggressions are stored by place and not by slot, so the bars of slot 0 are looked for at
    // place 1. Place 0 is slot 3, whose bars were left at 5.
    for (int place = 0; place < 11; ++place) {
        EXPECT_EQ(CurrentTest->xi[place][kSide], order[place]) << place;
    }
    EXPECT_EQ(CurrentTest->enteredBattingAggression[1][kSide], 6);
    EXPECT_EQ(CurrentTest->enteredBowlingAggression[1][kSide], 0);
    EXPECT_EQ(CurrentTest->enteredBattingAggression[0][kSide], 5);
    EXPECT_EQ(CurrentTest->teamBattingAggression[kSide], 10);
    EXPECT_EQ(CurrentTest->teamBowlingAggression[kSide], 7);
    // The keeper entered, slot 13 at number 11, keeps; the openers bowl first.
    EXPECT_EQ(CurrentTest->keeper[kSide], 13);
    // Entries 10 and 9 are stored as places 9 and 8, one less than typed, while keeper entry 11 is
    // stored as the slot found at that place.
    EXPECT_EQ(Current.bowlerList[0][kSide], 9);
    EXPECT_EQ(Current.bowlerList[1][kSide], 8);
}

struct EntryCase {
    const char* first;
    const char* second;
    const char* keeper;
    const char* message;
};

TEST_F(SelectLeagueTeamBox, EachCheckOfTheBowlersAndKeeperKeepsTheBoxOpenWithItsMessage) {
    // The cases follow the order of the checks, and each leaves the other entries valid so that
    // its own message is the one shown. Text that is not a number counts as no entry, whereas 0
    // and 12 are numbers outside 1 to 11.
    const EntryCase cases[] = {
        {"", "2", "3", "No Opening Bowler selected."},
        {"first", "2", "3", "No Opening Bowler selected."},
        {"12", "2", "3", "Invalid Opening Bowler selected."},
        {"0", "2", "3", "Invalid Opening Bowler selected."},
        {"1", "", "3", "No second Opening Bowler selected."},
        {"1", "12", "3", "Invalid second Opening Bowler selected."},
        {"3", "3", "1", "Same Opening Bowler selected twice."},
        {"1", "2", "", "No Wicket Keeper selected."},
        {"1", "2", "12", "Invalid Wicket Keeper selected."},
        {"1", "2", "2", "Wicket Keeper already selected as an Opening Bowler."},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.message);
        Headless().shownBoxes.clear();
        bool open = false;
        // Both OK and closing the box run the checks, so the same bad entries give the message
        // twice. Three different places from 1 to 11 then let the box end.
        Run({DialogAction::click(kComputerSide), Entries(c.first, c.second, c.keeper),
             DialogAction::click(kOk), DialogAction::look([&open](WindowId box) {
                 open = !platform::FindWindow(box)->ended;
             }),
             DialogAction::close(), DialogAction::look([&open](WindowId box) {
                 // The earlier answer is kept in the condition, so the box must have stayed open
                 // after both attempts.
                 open = open && !platform::FindWindow(box)->ended;
             }),
             Entries("1", "2", "3"), DialogAction::click(kOk)});
        EXPECT_TRUE(open);
        ASSERT_EQ(Headless().shownBoxes.size(), 2u);
        for (const platform::MessageBoxRequest& shown : Headless().shownBoxes) {
            EXPECT_EQ(shown.text, c.message);
            EXPECT_EQ(shown.title, "Quillmont - Error");
            EXPECT_EQ(shown.icon, platform::MessageIcon::Warning);
        }
    }
}

TEST_F(SelectLeagueTeamBox, TheComputerSideFillsTheBowlersAndKeeper) {
    std::string first, second, keeper;
    Run({DialogAction::click(kComputerSide), DialogAction::look([&](WindowId box) {
             first = platform::ControlText(box, kFirstBowler);
             second = platform::ControlText(box, kSecondBowler);
             keeper = platform::ControlText(box, kKeeper);
             EXPECT_TRUE(platform::IsControlEnabled(box, kOk));
         }),
         DialogAction::click(kOk)});
    // The bowlers are stored as places from 0 and shown from 1.
    EXPECT_EQ(first, std::to_string(Current.bowlerList[0][kSide] + 1));
    EXPECT_EQ(second, std::to_string(Current.bowlerList[1][kSide] + 1));
    // The keeper is stored as a squad slot, so his place has to be searched for in the XI. Should
    // he not be in it, the -1 makes the expected text 0, which no valid entry matches.
    int keeperPlace = -1;
    for (int place = 0; place < 11; ++place) {
        if (CurrentTest->xi[place][kSide] == CurrentTest->keeper[kSide]) {
            keeperPlace = place;
        }
    }
    EXPECT_EQ(keeper, std::to_string(keeperPlace + 1));
}

TEST_F(SelectLeagueTeamBox, LastRoundsOrdersComeBackWithoutThePlayersInjuredSince) {
    KeepLastRoundOrders();
    std::vector<std::string> entries;
    std::vector<int> bars;
    Run({DialogAction::click(kLastTestSide), DialogAction::look([&](WindowId box) {
             for (const int id : {kFirstBowler, kSecondBowler, kKeeper}) {
                 entries.push_back(platform::ControlText(box, id));
             }
             // Slot 12 batted first at 0 and bowled at 10; the team's at 8 and 2.
             bars = {platform::ScrollPosition(box, 212), platform::ScrollPosition(box, 312),
                     platform::ScrollPosition(box, 220), platform::ScrollPosition(box, 320)};
             EXPECT_TRUE(platform::IsControlEnabled(box, kOk));
         }),
         DialogAction::click(kOk)});
    // Places 9, 8 and 0 of the old order are shown as 10, 9 and 1; the keeper's slot 13 has been
    // turned into his place.
    EXPECT_EQ(entries, (std::vector<std::string>{"10", "9", "1"}));
    EXPECT_EQ(CurrentTest->xi[1][kSide], 11);
    EXPECT_EQ(CurrentTest->keeper[kSide], 13);
    // Place 1 bowled at 10 - 1 = 9 last round, and that value has moved from side 1 to side 0.
    EXPECT_EQ(CurrentTest->enteredBowlingAggression[1][kSide], 9);

    // Slot 7 was number 6 last round. Without him ten players are left, too few for OK or the team
    // controls, and those behind him move up one: slot 6 goes from number 7 to number 6.
    SquadPlayer(kSide, 7).injuryTests = 1;
    std::vector<bool> enabled;
    std::string status;
    Run({DialogAction::click(kLastTestSide), DialogAction::look([&](WindowId box) {
             for (const int id : {kOk, kFirstBowler, kKeeper, 220}) {
                 enabled.push_back(platform::IsControlEnabled(box, id));
             }
             // Row 3 + 6 is that of slot 6, and its last text is the status.
             status = TextsAt(box, 3 + 6).back();
         }),
         DialogAction::click(kComputerSide), DialogAction::click(kOk)});
    EXPECT_EQ(enabled, (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(status, "  Player No.6  ");
}

} // namespace
