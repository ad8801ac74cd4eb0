// The player editor: what a new player gets, every refused entry, what the fielding entry
// stores, edits that change nothing, and deleting a player from the table and his squads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/player_editor.h"
#include "data/state.h"
#include "data/text_field.h"
#include "platform/controls.h"
#include "tests/data/editor_fixture.h"
#include "tests/support/headless.h"

namespace {

using platform::DialogAction;
using platform::WindowId;

using PlayerEditor = DatabaseEditors;

// Control 150 accepts in each box scripted here: it stores in EditPlayerBox, where it reads
// "Delete" when deleting, confirms the name in GetPlayerBox and closes PlayerDatabaseBox.
constexpr int kOk = 150;
constexpr int kCancel = 151;

TEST_F(PlayerEditor, ANewKeeperWithOnlyANameGetsTheDefaultsAndTheDatabaseIsSaved) {
    const int count = TableCounts.players;
    // Both scripts are queued by box name before anything opens, because the single call below
    // runs the two boxes to their end. Button 200 opens the editor for an add, and 150 then leaves
    // the database box.
    Script("PlayerDatabaseBox", {DialogAction::click(200), DialogAction::click(150)});
    Script("EditPlayerBox",
           {DialogAction::look(
                [](WindowId box) { EXPECT_EQ(platform::WindowText(box), "Add Player"); }),
            DialogAction::type(201, "Newman"), DialogAction::click(224), DialogAction::click(kOk)});
    RunPlayerDatabaseBox();
    // Every slot was named, so the table grew by one.
    ASSERT_EQ(TableCounts.players, count + 1);
    // The table counts from 0, so the added record sits at the old count.
    const PlayerStructure& player = PlayerTable[count];
    EXPECT_EQ(TextOfField(player.surname), "Newman");
    EXPECT_EQ(TextOfField(player.initials), "");
    // Beyond the name and the keeper button nothing was entered, so these are defaults: no bowling
    // type is -1, and a bowling skill left empty is stored as 30. The keeper button presets a
    // fielding skill of 30, which is stored divided by 3, as 10, with type 16.
    const std::vector<int> got = {player.battingClass, player.battingPosition, player.battingSkill,
                                  player.scoringRate,  player.bowlingType,     player.bowlingRole,
                                  player.bowlingSkill, player.fieldingType,    player.fieldingSkill,
                                  player.paceFigure};
    EXPECT_EQ(got, (std::vector<int>{1, 1, 1, 35, -1, 1, 30, 16, 10, 0}));
    EXPECT_EQ(Messages(), std::vector<std::string>{"New player added to database."});
    EXPECT_TRUE(Saved());
    EXPECT_EQ(Current.useSeriesCopies, 1);
}

TEST_F(PlayerEditor, EachRefusedEntryNamesItsFaultAndKeepsTheEditorOpen) {
    // Each case starts from a valid new player: name, and skill 40 with Off Spin and Main.
    const struct {
        // Applied after the valid start and before OK, so a later entry overrides an earlier one.
        // The case that clicks 235 clicks 216 again afterwards, which leaves a bowling style
        // selected without a role, whatever 235 did to the style. The fielding limit depends on
        // the button: 30 is too much for a fielder, while a keeper may have up to 50.
        std::vector<DialogAction> entries;
        const char* message;
    } cases[] = {
        {{DialogAction::type(201, "")}, "No Player name entered."},
        {{DialogAction::type(202, "")}, "No Player batting skill entered."},
        {{DialogAction::type(202, "300")},
         "Player batting skill is outside range of 1-100.\nAs rough guide skill is based upon "
         "career average."},
        {{DialogAction::type(203, "0")}, "Player batting position is outside range of 1-11."},
        {{DialogAction::type(203, "12")}, "Player batting position is outside range of 1-11."},
        {{DialogAction::type(203, "x")}, "No Player batting position entered."},
        {{DialogAction::type(229, "9")}, "Player batting strike rate is outside range of 10-120."},
        {{DialogAction::type(229, "121")},
         "Player batting strike rate is outside range of 10-120."},
        {{DialogAction::type(213, "")}, "No Player bowling skill entered."},
        {{DialogAction::type(213, "71")},
         "Player bowling skill is outside range of 0-70.\nAs rough guide skill is based upon the "
         "formula\n70 - career average."},
        {{DialogAction::click(215), DialogAction::type(213, "5")},
         "Player bowling skill entered but no bowling.\nstyle selected."},
        {{DialogAction::click(235), DialogAction::click(216), DialogAction::type(213, "5")},
         "Player bowling skill entered but no bowler.\ntype (Strike, Main, etc.) selected."},
        {{DialogAction::type(223, "25")}, "Player fielding skill is not a multiple of 3."},
        {{DialogAction::type(223, "30")}, "Player fielding skill is greater than maximum 27."},
        {{DialogAction::click(224), DialogAction::type(223, "")},
         "No Keeper fielding skill entered."},
        {{DialogAction::click(224), DialogAction::type(223, "51")},
         "Keeper fielding skill is outside range of 1-50."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // Warnings left from the previous case would break the count of exactly one below.
        Headless().shownBoxes.clear();
        const int count = TableCounts.players;
        std::vector<DialogAction> actions = {DialogAction::type(201, "Trial"),
                                             DialogAction::click(216), DialogAction::click(231),
                                             DialogAction::type(213, "40")};
        actions.insert(actions.end(), c.entries.begin(), c.entries.end());
        actions.push_back(DialogAction::click(kOk));
        // The look is scripted after OK, so it finds a box only if the refusal left the editor
        // open. Cancel then ends the run.
        actions.push_back(DialogAction::look(
            [](WindowId box) { EXPECT_EQ(platform::WindowText(box), "Add Player"); }));
        actions.push_back(DialogAction::click(kCancel));
        Script("EditPlayerBox", actions);
        // An add has no existing player to name, so 65535 is passed as the index.
        EXPECT_EQ(RunEditPlayerBox(EditMode::Add, 65535), kEditCancelled);
        ASSERT_EQ(Headless().shownBoxes.size(), 1u);
        EXPECT_EQ(Headless().shownBoxes[0].text, c.message);
        EXPECT_EQ(Headless().shownBoxes[0].title, "Quillmont - Warning");
        EXPECT_EQ(TableCounts.players, count);
    }
}

TEST_F(PlayerEditor, TheFieldingEntryDecidesTheStoredTypeAndSkill) {
    const struct {
        int button;        // the fielding type checked
        const char* skill; // the fielding skill entered
        // A typed fielder's skill is divided by 3, and the type follows from the result, not from
        // the button: 225 with 12 stores skill 4 and type 2, but 225 left empty stores 8 and type
        // 4. In these cases 2 and 3 go with type 1, 4 and 5 with type 2, 7 and 8 with type 4, and
        // 9 with type 8. A keeper stays type 16, and 40 / 3 is cut to 13.
        int type, stored;
    } cases[] = {
        {228, "21", 4, 7}, {228, "9", 1, 3}, {225, "12", 2, 4},
        {228, "27", 8, 9}, {227, "", 2, 5},  {225, "", 4, 8},
        {226, "", 8, 9},   {228, "", 1, 2},  {224, "40", 16, 13},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.button << " " << c.skill);
        // The skill is typed after the click because a click can put a preset into control 223.
        // Typing an empty string wipes that preset, so those rows show what the button alone
        // decides.
        Script("EditPlayerBox", {DialogAction::type(201, "Fielder"), DialogAction::click(c.button),
                                 DialogAction::type(223, c.skill), DialogAction::click(kOk)});
        ASSERT_EQ(RunEditPlayerBox(EditMode::Add, 65535), kEditChanged);
        // The table starts without a free slot, so each case appends one more player, and the same
        // surname again is no obstacle.
        const PlayerStructure& player = PlayerTable[TableCounts.players - 1];
        EXPECT_EQ(player.fieldingType, c.type);
        EXPECT_EQ(player.fieldingSkill, c.stored);
    }
}

TEST_F(PlayerEditor, TheRadioButtonsCheckAloneInTheirGroupAndSetTheirPresets) {
    std::vector<std::string> seen;
    // The snapshot reads live controls, so it has to run from the script while the box is open. It
    // can be queued several times and adds one string to seen at each turn.
    const auto note = DialogAction::look([&seen](WindowId box) {
        std::string checked;
        for (int id = 204; id <= 235; ++id) {
            if (platform::IsControlChecked(box, id)) {
                checked += std::to_string(id) + " ";
            }
        }
        seen.push_back(checked + "| " + platform::ControlText(box, 203) + " " +
                       platform::ControlText(box, 229) + " " + platform::ControlText(box, 213) +
                       " " + platform::ControlText(box, 223));
    });
    // The first snapshot comes before any click and records what the box opens with. The 33 is
    // typed before role 230 is clicked, so the second one also shows that choosing this role
    // leaves the bowling skill alone.
    Script("EditPlayerBox",
           {note, DialogAction::click(207), DialogAction::click(211), DialogAction::click(220),
            DialogAction::type(213, "33"), DialogAction::click(230), note, DialogAction::click(226),
            note, DialogAction::click(224), note, DialogAction::click(kCancel)});
    EXPECT_EQ(RunEditPlayerBox(EditMode::Add, 65535), kEditCancelled);
    // After the bar come batting position, strike rate, bowling skill and fielding skill; an empty
    // entry leaves just its space. Choosing the keeper, 224, also takes back the bowling: 220
    // returns to 215, 230 returns to 235 and the 33 is emptied, while the batting choices stay.
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "204 209 215 228 235 | 1 35  ",
                        "207 211 220 228 230 | 8 55 33 ",
                        "207 211 220 226 230 | 8 55 33 27",
                        "207 211 215 224 235 | 8 55  30",
                    }));
}

TEST_F(PlayerEditor, AnEditThatChangesNothingStoresAndSavesNothing) {
    // Player 22 is the one picked as S1P2 below. His values must survive the trip through the box:
    // a stored fielding skill of 8 stands for an entry of 24, which gives 8 and type 4 again.
    PlayerStructure& player = PlayerTable[22];
    player.battingClass = 2;
    player.scoringRate = 47;
    player.battingSkill = 61;
    player.battingPosition = 4;
    player.bowlingType = 8;
    player.bowlingRole = 16;
    player.bowlingSkill = 30;
    player.fieldingType = 4;
    player.fieldingSkill = 8;
    // A Test already played is what locks the name entries checked below.
    player.career.batting.tests = 3;
    Script("PlayerDatabaseBox", {DialogAction::click(201), DialogAction::click(150)});
    Script("GetPlayerBox", {DialogAction::type(200, "S1P2"), DialogAction::click(150)});
    Script("EditPlayerBox", {DialogAction::look([](WindowId box) {
                                 EXPECT_EQ(platform::WindowText(box), "Edit Player");
                                 // A player who has played keeps his names.
                                 EXPECT_FALSE(platform::IsControlEnabled(box, 201));
                                 EXPECT_FALSE(platform::IsControlEnabled(box, 200));
                                 EXPECT_TRUE(platform::IsControlEnabled(box, 202));
                             }),
                             DialogAction::click(kOk)});
    RunPlayerDatabaseBox();
    // OK alone is no change: with equal values there is neither a message nor a save.
    EXPECT_TRUE(Messages().empty());
    EXPECT_FALSE(Saved());
    // A change is stored in the player and in the names of his squad.
    Script("EditPlayerBox", {DialogAction::type(202, "62"), DialogAction::click(kOk)});
    EXPECT_EQ(RunEditPlayerBox(EditMode::Edit, 22), kEditChanged);
    EXPECT_EQ(player.battingSkill, 62);
    // The career has to be carried over, not reset with a freshly built record.
    EXPECT_EQ(player.career.batting.tests, 3);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Player updated in database."});
}

TEST_F(PlayerEditor, ADeletedPlayerLeavesEverySquadAndHisSlotTakesTheNextNewPlayer) {
    // Stored values the checks would refuse: a bowling type with the role never.
    PlayerStructure& player = PlayerTable[41];
    player.bowlingType = 8;
    player.bowlingRole = 1;
    // Player 41 belongs to squad 2. Listing him in squad 3 as well shows that a deletion reaches
    // squads other than his own.
    SquadStructure& other = SquadTable[3];
    other.players[14] = 41;
    other.playerCount = 15;
    Script("PlayerDatabaseBox", {DialogAction::click(202), DialogAction::click(150)});
    Script("GetPlayerBox", {DialogAction::type(200, "S2P1"), DialogAction::click(150)});
    Script("EditPlayerBox", {DialogAction::look([](WindowId box) {
                                 EXPECT_EQ(platform::WindowText(box), "Delete Player");
                                 EXPECT_EQ(platform::ControlText(box, 150), "Delete");
                                 EXPECT_FALSE(platform::IsControlEnabled(box, 213));
                                 EXPECT_FALSE(platform::IsControlEnabled(box, 230));
                             }),
                             DialogAction::click(kOk)});
    RunPlayerDatabaseBox();
    EXPECT_EQ(Messages(), std::vector<std::string>{"Player deleted from database."});
    EXPECT_TRUE(Saved());
    // The record is marked unused in place and the table is not closed up, so the indices that
    // squads hold for later players, such as 42, stay right.
    EXPECT_TRUE(IsUnusedPlayer(player));
    const SquadStructure& home = SquadTable[2];
    ASSERT_EQ(home.playerCount, 13);
    // The gap at slot 1 is closed by moving later players down together with their display names:
    // 42 goes from slot 2 to 1, and 53 from 13 to 12.
    EXPECT_EQ(home.players[0], 40);
    EXPECT_EQ(home.players[1], 42);
    EXPECT_EQ(home.players[12], 53);
    EXPECT_EQ(TextOfField(home.displayNames[1]), "S2P2");
    // The vacated last slot is cleared. Since 0 is also a valid player index, playerCount and not
    // the slot's value tells which slots are in use.
    EXPECT_EQ(home.players[13], 0);
    EXPECT_EQ(TextOfField(home.displayNames[13]), "");
    EXPECT_EQ(other.playerCount, 14);
    const int count = TableCounts.players;
    // An add takes an unused record before it grows the table, so the new player lands in slot 41,
    // the count stays and the reference player still names his record.
    Script("EditPlayerBox", {DialogAction::type(201, "Reuse"), DialogAction::click(kOk)});
    EXPECT_EQ(RunEditPlayerBox(EditMode::Add, 65535), kEditChanged);
    EXPECT_EQ(TableCounts.players, count);
    EXPECT_EQ(TextOfField(player.surname), "Reuse");
}

} // namespace
