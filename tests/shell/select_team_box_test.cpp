// The box in which a person picks a side's XI: its rows and their words, ticking and numbering,
// when OK and a close end it and what they store, the buttons that fill the choice or show the
// averages, and the Test start that opens it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "data/options_record.h"
#include "data/state.h"
#include "data/text_field.h"
#include "engine/match_flow.h"
#include "engine/match_messages.h"
#include "engine/state.h"
#include "engine/test_start.h"
#include "platform/controls.h"
#include "platform/windows.h"
#include "shell/match_boxes.h"
#include "shell/player_words.h"
#include "shell/select_team_box.h"
#include "tests/engine/match_fixture.h"
#include "tests/engine/painted_texts.h"
#include "tests/engine/starter_series_fixture.h"
#include "tests/support/headless.h"

namespace {

using platform::DialogAction;
using platform::TextAlignment;
using platform::WindowId;

// Drives the squad-picking box with scripted clicks on a headless back end and checks what it
// painted, enabled and stored. A test queues its actions under the box's name, RunSelectTeamBox
// plays them, and Look actions set between the clicks copy the box's state into a ShownBox that is
// checked after the box has gone. The script must be queued before the box runs and must also end
// it, which takes exactly eleven ticks, so a script that just looks finishes with Computer side
// and OK. What OK stored is read back from the shared CurrentTest.
constexpr int kSlotBoxes = 20;
constexpr int kOk = 150;
constexpr int kComputerSide = 120;
constexpr int kLastTestSide = 121;
constexpr int kSide = 0;

// The box is 630 pixels wide on the headless back end: 88 cells of 7 with a margin of 7, and
// rows of the 13-pixel list font with 1 of leading.
constexpr int X(int cell) {
    // Left edge of a text cell. X(81) is 7 + 567 = 574, and 88 cells end at 623, which leaves the
    // right margin of 7.
    return 7 + 7 * cell;
}
constexpr int Y(int row) {
    return 14 * row;
}
// The heads stand in row 1 and the list starts at row 3, so slot 0 is painted at y 42 and slot 13
// at y 224.
constexpr int SlotRow(int slot) {
    return Y(3 + slot);
}

// What the box showed at one moment.
struct ShownBox {
    std::string caption;
    std::array<std::string, kSlotBoxes> status; // as last painted in each row
    // This array and the next two are indexed by squad slot; the tick box of a slot is control 100
    // + slot.
    std::array<bool, kSlotBoxes> ticked{};
    std::array<bool, kSlotBoxes> boxShown{};
    std::array<bool, kSlotBoxes> boxEnabled{};
    bool okEnabled = false;
    bool okFocused = false;
    bool open = false;
    std::array<bool, 6> buttonEnabled{}; // 120-125
    std::string squadBatting;            // the texts of 124 and 125
    std::string squadBowling;
    std::vector<PaintedText> texts; // every text painted so far
};

// Picks the texts painted at exactly this y and keeps their painting order, so comparing the
// result with a list also checks the order of the columns and that nothing else stands in the row.
std::vector<PaintedText> RowOf(const std::vector<PaintedText>& texts, int y) {
    std::vector<PaintedText> row;
    for (const PaintedText& text : texts) {
        if (text.y == y) {
            row.push_back(text);
        }
    }
    return row;
}

// The action holds a reference to shown and fills it when the script reaches it, not when it is
// built. The ShownBox must therefore outlive the run, which is why the tests declare it before
// Run.
DialogAction Look(ShownBox& shown) {
    return DialogAction::look([&shown](WindowId box) {
        shown.caption = platform::WindowText(box);
        for (int slot = 0; slot < kSlotBoxes; ++slot) {
            for (const PaintedText& text : PaintedRow(box, SlotRow(slot))) {
                // 81 is the centre cell of the Status column. The loop goes on after a match, so
                // where a row holds several status texts the last one is kept.
                if (text.x == X(81)) {
                    shown.status[slot] = text.text;
                }
            }
            shown.ticked[slot] = platform::IsControlChecked(box, 100 + slot);
            shown.boxShown[slot] = platform::IsControlVisible(box, 100 + slot);
            shown.boxEnabled[slot] = platform::IsControlEnabled(box, 100 + slot);
        }
        shown.okEnabled = platform::IsControlEnabled(box, kOk);
        shown.okFocused = Headless().focusedControl == platform::ControlWindow(box, kOk);
        // Tells a refused OK or close from an accepted one: the look after it still finds a window
        // that has not ended.
        shown.open = !platform::FindWindow(box)->ended;
        for (int i = 0; i < 6; ++i) {
            shown.buttonEnabled[i] = platform::IsControlEnabled(box, 120 + i);
        }
        shown.squadBatting = platform::ControlText(box, 124);
        shown.squadBowling = platform::ControlText(box, 125);
        shown.texts = PaintedTexts(box);
    });
}

// A click toggles the box, so the same action unticks a slot that is already ticked.
DialogAction Tick(int slot) {
    return DialogAction::click(100 + slot);
}

// The order of the slots matters, because the box numbers the players as they are ticked.
std::vector<DialogAction> Ticks(std::initializer_list<int> slots) {
    std::vector<DialogAction> actions;
    for (const int slot : slots) {
        actions.push_back(Tick(slot));
    }
    return actions;
}

// Takes the first list by value and extends that copy, so a caller can pass a temporary straight
// from Ticks.
std::vector<DialogAction> Then(std::vector<DialogAction> first,
                               std::initializer_list<DialogAction> more) {
    first.insert(first.end(), more);
    return first;
}

// The two spaces on either side belong to the status text; the comparisons are exact and fail
// without them.
std::string PickedStatus(int number) {
    return "  Player No." + std::to_string(number) + "  ";
}

// The array is indexed by batting place first and side second. CurrentTest is read at the moment
// of the call, so a look action can use this while the box is still open.
std::vector<int> StoredXI(int side) {
    std::vector<int> xi;
    for (int place = 0; place < 11; ++place) {
        xi.push_back(CurrentTest->xi[place][side]);
    }
    return xi;
}

class SelectTeamBox : public ::testing::Test {
  protected:
    void SetUp() override {
        SetUpMatch(14);
        platform::CreateMainWindow({"Quillmont", {0, 0, 800, 600}, {0, 128, 0}, "", nullptr});
        CurrentSeries.sideControl[kSide] = kHumanCaptain;
        CurrentSeries.testCount = 3;
        Current.testIndex = 0;
        for (int slot = 0; slot < 14; ++slot) {
            PlayerStructure& player = SquadPlayer(kSide, slot);
            // Slots 0 to 10 get positions 1 to 11 and slots 11 to 13 get 1 to 3 again, which gives
            // pairs of players with the same position for the ordering test.
            player.battingPosition = std::uint8_t(slot % 11 + 1);
            // Falls by one with each slot, so of two players with the same position the lower slot
            // is the better batsman: slot 0 has 60, slot 11 has 49.
            player.battingSkill = std::uint8_t(60 - slot);
            player.bowlingSkill = std::uint8_t(10 + slot);
            player.bowlingType = 8;
            player.morale = 4;
        }
        // No XI yet: what a test finds there, the box stored.
        for (int place = 0; place < 11; ++place) {
            CurrentTest->xi[place][kSide] = -1;
        }
    }

    // Queues the script, then runs the box, which returns once the script has ended it. A step
    // that the script could not carry out shows up in scriptFaults.
    static void Run(std::vector<DialogAction> actions) {
        Headless().dialogScripts.push_back({"SelectTeamBox", std::move(actions)});
        RunSelectTeamBox(kSide);
        EXPECT_EQ(Headless().scriptFaults, std::vector<std::string>{});
        // Emptied so that a fault in one run is not reported again by the next run of a test that
        // loops over cases.
        Headless().scriptFaults.clear();
    }

    // A count above zero makes the player injured; it is also the number shown in his Status
    // column.
    static void Injure(int slot, int tests) {
        SquadPlayer(kSide, slot).injuryTests = std::uint16_t(tests);
    }
};

TEST(SquadRowWords, EachValueHasItsWord) {
    // The class word passes over an added 32: 33 is 32 + 1 and reads Opener, while 32 alone names
    // no class. Two classes at once, as in 3 = 1 + 2, give Unknown. For bowling types 32 is a
    // value of its own, Fast Medium.
    const struct {
        int value;
        const char* word;
    } classes[] = {{1, "Opener"},     {2, "Specialist"}, {4, "All Rounder"},
                   {8, "Late Order"}, {16, "Tail"},      {0, "Unknown"},
                   {3, "Unknown"},    {33, "Opener"},    {32, "Unknown"}},
      types[] = {{-1, "Wkt Keeper"}, {1, "Off Spin"},     {2, "Leg Spin"},     {4, "Slow"},
                 {8, "Medium"},      {16, "Medium Fast"}, {32, "Fast Medium"}, {64, "Fast"},
                 {0, "Unknown"},     {3, "Unknown"}},
      morales[] = {{0, "Rock Bottom"}, {1, "Bad"},    {2, "Poor"}, {3, "Okay"},
                   {4, "Fair"},        {5, "Good"},   {6, "High"}, {7, "Sky High"},
                   {-1, "Unknown"},    {8, "Unknown"}};
    for (const auto& c : classes) {
        EXPECT_STREQ(BattingClassWord(c.value), c.word) << c.value;
    }
    for (const auto& c : types) {
        EXPECT_STREQ(SquadRowBowlingType(c.value), c.word) << c.value;
    }
    // Zeroed, so he has no injury; an injury would hide the morale words checked next.
    PlayerStructure player{};
    for (const auto& c : morales) {
        player.morale = std::int8_t(c.value);
        EXPECT_STREQ(SquadRowMorale(player), c.word) << c.value;
    }
    // Number 0 stands for a player who is not picked. Numbers above 11 still get their text, since
    // the box lets a person tick more than eleven.
    EXPECT_EQ(SquadRowStatus(player, 0), "Not Selected");
    EXPECT_EQ(SquadRowStatus(player, 12), "  Player No.12  ");
    const struct {
        int tests;
        const char* status;
    } injuries[] = {{1, "1 Test"}, {2, "2 Tests"}, {11, "11 Tests"}};
    for (const auto& c : injuries) {
        // An injury wins over both other sources: the morale is still 8 from the loop above, yet
        // the word is Injured, and the pick number 3 gives way to the count of Tests.
        player.injuryTests = std::uint16_t(c.tests);
        EXPECT_STREQ(SquadRowMorale(player), "Injured");
        EXPECT_EQ(SquadRowStatus(player, 3), c.status);
    }
}

TEST_F(SelectTeamBox, ItListsTheSquadUnderTheHeadsWithABoxForEachFitPlayer) {
    // Slot 0 gets values of its own in each column, so a column that read the wrong field would
    // show.
    PlayerStructure& keeper = SquadPlayer(kSide, 0);
    keeper.battingClass = 1;
    keeper.battingSkill = 55;
    keeper.bowlingType = -1;
    keeper.bowlingSkill = 7;
    keeper.morale = 6;
    // A player inside the list, so that his missing box is told apart from the missing boxes after
    // the end of the squad.
    Injure(5, 2);
    ShownBox shown;
    // The look comes before any click and sees the box as it opens. Computer side then supplies
    // eleven players, without which OK would not end the box.
    Run({Look(shown), DialogAction::click(kComputerSide), DialogAction::click(kOk)});
    EXPECT_EQ(shown.caption, "Select team for Northland");
    // Figures are right-aligned at their cell and the Batting, Bowling, Morale and Status words
    // are centred, so the x given here is an edge for some columns and a middle for others.
    const std::vector<PaintedText> heads = {
        {TextAlignment::Left, X(5), Y(1), "Player"},
        {TextAlignment::Centre, X(30), Y(1), "Batting"},
        {TextAlignment::Right, X(40), Y(1), "Skill"},
        {TextAlignment::Centre, X(49), Y(1), "Bowling"},
        {TextAlignment::Right, X(59), Y(1), "Skill"},
        {TextAlignment::Centre, X(67), Y(1), "Morale"},
        {TextAlignment::Centre, X(81), Y(1), "Status"},
    };
    EXPECT_EQ(RowOf(shown.texts, Y(1)), heads);
    const std::vector<PaintedText> first = {
        {TextAlignment::Left, X(5), SlotRow(0), "N0"},
        {TextAlignment::Centre, X(30), SlotRow(0), "Opener"},
        {TextAlignment::Right, X(40), SlotRow(0), "55"},
        {TextAlignment::Centre, X(49), SlotRow(0), "Wkt Keeper"},
        {TextAlignment::Right, X(59), SlotRow(0), "7"},
        {TextAlignment::Centre, X(67), SlotRow(0), "High"},
        {TextAlignment::Centre, X(81), SlotRow(0), "Not Selected"},
    };
    EXPECT_EQ(RowOf(shown.texts, SlotRow(0)), first);
    const std::vector<PaintedText> injured = RowOf(shown.texts, SlotRow(5));
    // Stops the test before the indexing below if the row is short; 5 and 6 are the Morale and
    // Status columns.
    ASSERT_EQ(injured.size(), 7u);
    EXPECT_EQ(injured[5].text, "Injured");
    EXPECT_EQ(injured[6].text, "2 Tests");
    // Fourteen players fill slots 0 to 13, so the row after them must stay blank.
    EXPECT_EQ(RowOf(shown.texts, SlotRow(13)).size(), 7u);
    EXPECT_TRUE(RowOf(shown.texts, SlotRow(14)).empty());
    for (int slot = 0; slot < kSlotBoxes; ++slot) {
        // Slot 5 is injured and slots 14 to 19 have no player; their boxes are both hidden and
        // disabled.
        const bool usable = slot < 14 && slot != 5;
        EXPECT_EQ(shown.boxShown[slot], usable) << slot;
        EXPECT_EQ(shown.boxEnabled[slot], usable) << slot;
        EXPECT_FALSE(shown.ticked[slot]) << slot;
    }
    EXPECT_FALSE(shown.okEnabled);
}

TEST_F(SelectTeamBox, TicksAreNumberedInOrderAndAnUntickClosesTheNumbersUp) {
    ShownBox ticked;
    ShownBox unticked;
    // Slots 2, 0 and 1 become numbers 1, 2 and 3. Unticking slot 2 takes out number 1, so slot 0
    // moves from 2 to 1 and slot 1 from 3 to 2.
    Run(Then(Ticks({2, 0, 1}), {Look(ticked), Tick(2), Look(unticked),
                                DialogAction::click(kComputerSide), DialogAction::click(kOk)}));
    EXPECT_EQ(ticked.status[2], PickedStatus(1));
    EXPECT_EQ(ticked.status[0], PickedStatus(2));
    EXPECT_EQ(ticked.status[1], PickedStatus(3));
    EXPECT_EQ(ticked.status[3], "Not Selected");
    EXPECT_EQ(unticked.status[0], PickedStatus(1));
    EXPECT_EQ(unticked.status[1], PickedStatus(2));
    EXPECT_EQ(unticked.status[2], "Not Selected");
    for (int slot = 0; slot < 4; ++slot) {
        EXPECT_EQ(ticked.ticked[slot], slot < 3) << slot;
        EXPECT_EQ(unticked.ticked[slot], slot < 2) << slot;
    }
}

TEST_F(SelectTeamBox, AnInjuredPlayerIsNeverTicked) {
    Injure(4, 1);
    ShownBox shown;
    // The click on the injured slot 4 falls between two good ones. Slot 1 must still become number
    // 2, which shows that the click used up no number.
    Run({Tick(0), Tick(4), Tick(1), Look(shown), DialogAction::click(kComputerSide),
         DialogAction::click(kOk)});
    EXPECT_FALSE(shown.ticked[4]);
    EXPECT_EQ(shown.status[4], "1 Test");
    EXPECT_EQ(shown.status[1], PickedStatus(2));
}

TEST_F(SelectTeamBox, OkIsOfferedAndTakenOnlyWithExactlyEleven) {
    // With this bit set the ticking order is stored as it stands, so the XI checked at the end
    // also shows how the numbers closed up.
    Options.gameBits |= kPickTeamsInBattingOrder;
    ShownBox ten;
    ShownBox afterTenOk;
    ShownBox eleven;
    ShownBox twelve;
    ShownBox afterTwelveOk;
    ShownBox elevenAgain;
    // Goes from ten to eleven to twelve ticks and back to eleven, trying OK at ten and at twelve.
    // The last Tick(0) unticks the first pick, which leaves slots 1 to 11.
    Run(Then(Ticks({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}),
             {Look(ten), DialogAction::click(kOk), Look(afterTenOk), Tick(10), Look(eleven),
              Tick(11), Look(twelve), DialogAction::click(kOk), Look(afterTwelveOk), Tick(0),
              Look(elevenAgain), DialogAction::click(kOk)}));
    EXPECT_FALSE(ten.okEnabled);
    EXPECT_TRUE(eleven.okEnabled);
    EXPECT_FALSE(twelve.okEnabled);
    // A twelfth tick is accepted and numbered; it is OK that is withheld until one player is taken
    // out.
    EXPECT_EQ(twelve.status[11], PickedStatus(12));
    EXPECT_TRUE(afterTenOk.open);
    EXPECT_TRUE(afterTwelveOk.open);
    EXPECT_TRUE(elevenAgain.okEnabled);
    // Slot 0 was number 1, so the others each move up one place and slot 1 opens the stored XI.
    EXPECT_EQ(StoredXI(kSide), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
}

// Slots 0 and 11 both bat at 1, slot 0 the better batsman; slots 2-10 bat at 3-11.
TEST_F(SelectTeamBox, OkStoresTheTickingOrderOrTheOrderOfBattingPositions) {
    // With the bit off, slot 0 goes before slot 11 although 11 was ticked first: both bat at 1 and
    // 60 beats 49. The rest follow their positions, slot 2 at 3 down to slot 10 at 11.
    const struct {
        bool inBattingOrder;
        std::vector<int> xi;
    } cases[] = {
        {true, {11, 0, 10, 9, 8, 7, 6, 5, 4, 3, 2}},
        {false, {0, 11, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    };
    for (const auto& c : cases) {
        // The bit is set or cleared outright in each case, so neither depends on what the options
        // held. The bit operators yield an int, hence the casts back to 16 bits.
        Options.gameBits = c.inBattingOrder
                               ? std::uint16_t(Options.gameBits | kPickTeamsInBattingOrder)
                               : std::uint16_t(Options.gameBits & ~kPickTeamsInBattingOrder);
        Run(Then(Ticks({11, 0, 10, 9, 8, 7, 6, 5, 4, 3, 2}), {DialogAction::click(kOk)}));
        EXPECT_EQ(StoredXI(kSide), c.xi) << c.inBattingOrder;
        // OK also settles a wicket keeper. The test asks that he is one of the eleven and leaves
        // open which one.
        const int keeper = CurrentTest->keeper[kSide];
        EXPECT_NE(std::find(c.xi.begin(), c.xi.end(), keeper), c.xi.end()) << keeper;
    }
}

TEST_F(SelectTeamBox, AClosedBoxStaysOpenUntilElevenAreTickedAndThenStoresThem) {
    Options.gameBits |= kPickTeamsInBattingOrder;
    ShownBox afterClose;
    // The first close comes with ten ticked and must leave the box open. Slot 13 then makes
    // eleven, and the second close does the work of OK, with slot 13 in the last place.
    Run(Then(Ticks({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}),
             {DialogAction::close(), Look(afterClose), Tick(13), DialogAction::close()}));
    EXPECT_TRUE(afterClose.open);
    EXPECT_EQ(StoredXI(kSide), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 13}));
}

TEST_F(SelectTeamBox, ComputerSideTicksTheComputersXIInItsBattingOrder) {
    std::vector<int> computer;
    ShownBox shown;
    // Two ticks made by hand come first, to show that the button replaces a choice instead of
    // adding to it. The look right after the click reads the XI from CurrentTest, so the button
    // has to store it there before OK is clicked.
    Run({Tick(13), Tick(12), DialogAction::click(kComputerSide),
         DialogAction::look([&computer](WindowId) { computer = StoredXI(kSide); }), Look(shown),
         DialogAction::click(kOk)});
    // The list stays empty if the look was not reached, and the loop below would then index past
    // its end.
    ASSERT_EQ(computer.size(), 11u);
    std::array<int, kSlotBoxes> number{};
    for (int place = 0; place < 11; ++place) {
        // Turns the XI around, from place to slot into slot to pick number; 0 is left for the
        // slots that were not picked.
        number[computer[place]] = place + 1;
    }
    for (int slot = 0; slot < 14; ++slot) {
        EXPECT_EQ(shown.ticked[slot], number[slot] != 0) << slot;
        EXPECT_EQ(shown.status[slot],
                  number[slot] != 0 ? PickedStatus(number[slot]) : "Not Selected")
            << slot;
    }
    EXPECT_TRUE(shown.okEnabled);
    EXPECT_TRUE(shown.okFocused);
    // OK must leave the computer's order as the button stored it.
    EXPECT_EQ(StoredXI(kSide), computer);
}

// The previous Test's eleven in batting order, the players injured since passed over.
TEST_F(SelectTeamBox, LastTestSideNumbersThePreviousElevenStillFit) {
    Current.testIndex = 1;
    // CurrentTest is a pointer separate from the index, so both have to be moved to the second
    // Test; the box then finds the previous XI in tests[0].
    CurrentTest = &CurrentSeries.tests[1];
    // Runs against the slot order, so numbering by slot would give different figures: slot 13 is
    // number 1 and slot 3 is number 11.
    const int last[11] = {13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3};
    for (int place = 0; place < 11; ++place) {
        CurrentSeries.tests[0].xi[place][kSide] = std::int16_t(last[place]);
    }
    const struct {
        std::vector<int> injured;
        std::vector<int> numbered; // in pick order
    } cases[] = {
        {{}, {13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3}},
        {{12, 8}, {13, 11, 10, 9, 7, 6, 5, 4, 3}},
    };
    // Injuries are not undone between cases, so the case with a fully fit eleven has to come
    // first. With 12 and 8 out, slot 11 moves up to number 2 and slot 3 ends as number 9.
    for (const auto& c : cases) {
        for (const int slot : c.injured) {
            Injure(slot, 1);
        }
        ShownBox shown;
        // Slot 0 is not in the previous XI, so his tick shows that the button clears the earlier
        // choice. The script goes on to Computer side because nine players cannot be confirmed
        // with OK.
        Run({Tick(0), DialogAction::click(kLastTestSide), Look(shown),
             DialogAction::click(kComputerSide), DialogAction::click(kOk)});
        std::array<int, kSlotBoxes> number{};
        for (std::size_t i = 0; i < c.numbered.size(); ++i) {
            number[c.numbered[i]] = int(i) + 1;
        }
        for (int slot = 0; slot < 14; ++slot) {
            EXPECT_EQ(shown.ticked[slot], number[slot] != 0) << slot;
            // Statuses are compared for numbered slots alone, since the injured ones show their
            // count of Tests instead.
            if (number[slot] != 0) {
                EXPECT_EQ(shown.status[slot], PickedStatus(number[slot])) << slot;
            }
        }
        EXPECT_EQ(shown.status[0], "Not Selected");
        // Nine players leave OK disabled, while the focus still goes to it.
        EXPECT_EQ(shown.okEnabled, c.numbered.size() == 11);
        EXPECT_TRUE(shown.okFocused);
    }
}

// Puts the side under test in a league where its league slot, 1, differs from its squad number, 0,
// so that code mixing up the two would reach the other squad's figures.
class SelectTeamBoxInLeague : public SelectTeamBox {
  protected:
    static constexpr int kLeagueSlot = 1;

    void SetUp() override {
        SelectTeamBox::SetUp();
        CurrentLeague.kind = 3;
        CurrentLeague.squadCount = 2;
        CurrentLeague.squad[0] = 1;
        CurrentLeague.squad[kLeagueSlot] = 0;
        CurrentLeague.round = 0;
        CurrentLeague.pairing = 0;
        // A fixture pairs league slots, not squad numbers: slot 1, which is squad 0, against slot
        // 0, which is squad 1.
        CurrentLeague.fixtures[0][0] = {kLeagueSlot, 0};
    }

    // The record at 1 * 11 = 11. A test puts the squad's last league XI in its side 0 and expects
    // OK to write the new XI there.
    static TestStructure& LastLeagueTest() { return LeagueSeriesGrid[kLeagueSlot * 11].tests[0]; }
};

// The first five fields are the situation to set up, the last three say which buttons should then
// be enabled.
struct ButtonCase {
    int testIndex;
    int testCount;
    int oneOffNumber;
    int squadTests;
    int leagueTests; // -1 outside a league
    bool lastSide;
    bool series;
    bool squad;
};

// Index i is button 120 + i. The two series buttons go together, and so do the two squad buttons.
// The squad buttons' words depend on being in a league at all, so a league with no Test played
// still shows League.
void ExpectButtons(const ButtonCase& c, const ShownBox& shown) {
    EXPECT_EQ(shown.buttonEnabled[0], true);
    EXPECT_EQ(shown.buttonEnabled[1], c.lastSide);
    EXPECT_EQ(shown.buttonEnabled[2], c.series);
    EXPECT_EQ(shown.buttonEnabled[3], c.series);
    EXPECT_EQ(shown.buttonEnabled[4], c.squad);
    EXPECT_EQ(shown.buttonEnabled[5], c.squad);
    const bool league = c.leagueTests >= 0;
    EXPECT_EQ(shown.squadBatting, league ? "League Batting Averages" : "Career Batting Averages");
    EXPECT_EQ(shown.squadBowling, league ? "League Bowling Averages" : "Career Bowling Averages");
}

void SetUpButtonCase(const ButtonCase& c) {
    Current.testIndex = std::uint16_t(c.testIndex);
    CurrentSeries.testCount = std::uint16_t(c.testCount);
    CurrentSeries.oneOffTestNumber = std::uint16_t(c.oneOffNumber);
    SquadTable[kSide].results.played = std::uint16_t(c.squadTests);
    // The field is unsigned, so the -1 that marks a case outside a league is written as 0. Row 1
    // is the league slot of the side under test.
    CurrentLeague.table[1].played = std::uint16_t(c.leagueTests < 0 ? 0 : c.leagueTests);
}

TEST_F(SelectTeamBox, ButtonsAreOfferedOnlyWhenThereIsSomethingToShow) {
    // The previous XI and the series averages need an earlier Test in this series, the career
    // averages a Test played by the squad; the fourth case has the first without the second. In
    // the one-off case the Test's number must not be taken for Tests already played.
    const ButtonCase cases[] = {
        {0, 3, 0, 0, -1, false, false, false}, {0, 3, 0, 4, -1, false, false, true},
        {1, 3, 0, 4, -1, true, true, true},    {2, 3, 0, 0, -1, true, true, false},
        {0, 1, 3, 4, -1, false, false, true}, // a one-off Test numbered 4th
    };
    for (const ButtonCase& c : cases) {
        // Labels a failure with both inputs, such as 14 for Test index 1 and 4 squad Tests. The
        // second and the last case both read 4.
        SCOPED_TRACE(c.testIndex * 10 + c.squadTests);
        SetUpButtonCase(c);
        ShownBox shown;
        Run({Look(shown), DialogAction::click(kComputerSide), DialogAction::click(kOk)});
        ExpectButtons(c, shown);
    }
}

TEST_F(SelectTeamBoxInLeague, ButtonsFollowTheSquadsLeagueTests) {
    // The squad has 4 career Tests in each case, yet the first leaves its averages off because no
    // league Test was played. The second offers the last XI at Test index 0, since in a league it
    // can come from an earlier fixture.
    const ButtonCase cases[] = {
        {0, 3, 0, 4, 0, false, false, false},
        {0, 3, 0, 4, 2, true, false, true},
        {1, 3, 0, 4, 2, true, true, true},
    };
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.testIndex * 10 + c.leagueTests);
        SetUpButtonCase(c);
        ShownBox shown;
        Run({Look(shown), DialogAction::click(kComputerSide), DialogAction::click(kOk)});
        ExpectButtons(c, shown);
    }
}

TEST_F(SelectTeamBoxInLeague, TheLastLeagueXIIsOfferedAndOkKeepsTheNewOne) {
    Options.gameBits |= kPickTeamsInBattingOrder;
    CurrentLeague.table[kLeagueSlot].played = 1;
    Current.testIndex = 0;
    for (int place = 0; place < 11; ++place) {
        // The league record holds slots 12 down to 2 and the current series slots 0 to 10, so the
        // numbers shown tell which of the two the button read.
        LastLeagueTest().xi[place][0] = std::int16_t(12 - place);
        CurrentSeries.tests[0].xi[place][kSide] = std::int16_t(place);
    }
    ShownBox shown;
    // Slot 12 is number 1 after the button, so this click unticks him and the others move up; slot
    // 0 then joins as number 11.
    Run({DialogAction::click(kLastTestSide), Look(shown), Tick(12), Tick(0),
         DialogAction::click(kOk)});
    for (int slot = 2; slot <= 12; ++slot) {
        EXPECT_EQ(shown.status[slot], PickedStatus(13 - slot)) << slot;
    }
    const std::vector<int> xi = {11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 0};
    EXPECT_EQ(StoredXI(kSide), xi);
    for (int place = 0; place < 11; ++place) {
        // OK has to store the XI twice, in the current Test and in the league record that the
        // button reads from.
        EXPECT_EQ(LastLeagueTest().xi[place][0], xi[place]) << place;
    }
}

struct AveragesCase {
    int button;
    const char* box;
    const char* caption;
};

void ExpectAveragesBoxes(const std::vector<AveragesCase>& cases) {
    for (const AveragesCase& c : cases) {
        ShownBox shown;
        // Both scripts must be queued before the box runs: the click on the button opens the
        // averages box inside the first script, the second script closes it, and the first then
        // goes on with its look.
        Headless().dialogScripts.push_back(
            {"SelectTeamBox",
             {DialogAction::click(c.button), Look(shown), DialogAction::click(kComputerSide),
              DialogAction::click(kOk)}});
        std::string caption;
        Headless().dialogScripts.push_back(
            {c.box,
             {DialogAction::look([&caption](WindowId box) { caption = platform::WindowText(box); }),
              DialogAction::click(kOk)}});
        RunSelectTeamBox(kSide);
        EXPECT_EQ(Headless().scriptFaults, std::vector<std::string>{}) << c.button;
        EXPECT_EQ(caption, c.caption) << c.button;
        // Once the averages box has closed, the focus must be on OK.
        EXPECT_TRUE(shown.okFocused) << c.button;
    }
    // A script is taken off the queue when its box opens, so one left here would mean an averages
    // box that did not appear.
    EXPECT_EQ(Headless().dialogScripts.size(), 0u);
}

TEST_F(SelectTeamBox, TheAveragesButtonsShowTheSeriesAndTheCareers) {
    // One Test gone enables the series buttons and the squad's played count on the next line
    // enables the career buttons.
    Current.testIndex = 1;
    SquadTable[kSide].results.played = 3;
    ExpectAveragesBoxes({
        {122, "BattingAveragesBox", "Series Batting Averages - Northland"},
        {123, "BowlingAveragesBox", "Series Bowling Averages - Northland"},
        {124, "BattingAveragesBox", "Career Batting Averages - Northland"},
        {125, "BowlingAveragesBox", "Career Bowling Averages - Northland"},
    });
}

TEST_F(SelectTeamBoxInLeague, TheSquadsAveragesAreItsLeagueFigures) {
    Current.testIndex = 1;
    // Career and league counts are both set, so the captions show that the league takes over the
    // squad's buttons while the series button keeps its own.
    SquadTable[kSide].results.played = 3;
    CurrentLeague.table[kLeagueSlot].played = 3;
    ExpectAveragesBoxes({
        {122, "BattingAveragesBox", "Series Batting Averages - Northland"},
        {124, "BattingAveragesBox", "League Batting Averages - Northland"},
        {125, "BowlingAveragesBox", "League Bowling Averages - Northland"},
    });
}

// The start of a Test between a person's side and the computer's, on the starter database.
class SelectTeamAtTestStart : public StarterSeries {};

TEST_F(SelectTeamAtTestStart, APersonsSideTakesTheElevenTickedInTheBox) {
    SetUpSeries(0, 1, 3, 5);
    // Just side 0 belongs to a person, so the team box is expected once and the other side's XI is
    // found without it.
    CurrentSeries.sideControl[0] = kHumanCaptain;
    Options.gameBits |= kPickTeamsInBattingOrder;
    Options.gameBits &= std::uint16_t(~kSelectStartingConditions);
    InstallMatchBoxes();
    // The scripts are queued in the order in which the start opens its boxes, which shownDialogs
    // confirms below.
    Headless().dialogScripts.push_back({"NewTestBox", {DialogAction::click(kOk)}});
    Headless().dialogScripts.push_back({"ConditionsBox", {DialogAction::click(kOk)}});
    Headless().dialogScripts.push_back(
        {"SelectTeamBox",
         Then(Ticks({10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}), {DialogAction::click(kOk)})});
    StartTest(0);
    EXPECT_EQ(Headless().scriptFaults, std::vector<std::string>{});
    EXPECT_EQ(Headless().shownDialogs,
              (std::vector<std::string>{"NewTestBox", "ConditionsBox", "SelectTeamBox"}));
    EXPECT_EQ(StoredXI(0), (std::vector<int>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
    for (int place = 0; place < 11; ++place) {
        // The cast turns an unfilled -1 into 65535, so one comparison rejects both an empty place
        // and a slot past the end of the squad.
        EXPECT_LT(std::uint16_t(CurrentTest->xi[place][1]), SquadTable[1].playerCount);
    }
    // StartTest leaves the innings as a queued message and does not play it, so the test can stop
    // here.
    EXPECT_TRUE(IsMainWindowMessageQueued(WM_STARTINNINGS));
}

} // namespace
