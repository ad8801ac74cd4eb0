// The squad editor: the nested player editors keep to their own rows, every check at OK, a new
// squad row by row, deleting only a squad nothing uses, and the order of the players.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "data/squad_editor.h"
#include "data/squad_names.h"
#include "data/state.h"
#include "data/tables.h"
#include "data/text_field.h"
#include "platform/controls.h"
#include "platform/windows.h"
#include "tests/data/editor_fixture.h"
#include "tests/support/headless.h"

namespace {

using platform::DialogAction;
using platform::WindowId;

// Runs the squad editor without a screen by queueing scripted actions for each dialog it will
// open, then checks the tables, the messages and whether the database was saved. Scripts are used
// in the order they are queued, so an outer dialog's script must stand before those of the pickers
// and editors it opens. The tests share the global tables, and loops whose cases spoil them call
// SetUp again or undo the change. The last test needs no dialog and calls the sort directly.
constexpr int kOk = 150;
constexpr int kCancel = 151;
constexpr std::uint16_t kEastmark = 2;

class SquadEditor : public DatabaseEditors {
  protected:
    // Gives the squad 14 valid players of one batting class, with skills rising from 40 to 53. A
    // test can then break one rule at a time, and a sort has a definite order.
    void SetUp() override {
        DatabaseEditors::SetUp();
        // Eastmark's players as the player editor takes them, the first keeping wicket.
        for (int p = 40; p < 54; ++p) {
            PlayerStructure& player = PlayerTable[p];
            player.battingClass = 2;
            player.battingPosition = std::uint8_t(p % 11 + 1);
            player.battingSkill = std::uint8_t(p);
            player.scoringRate = 40;
            player.bowlingRole = 1;
            player.fieldingType = 2;
            player.fieldingSkill = 5;
        }
        // The keeper is marked by a bowlingType of -1, and bowlingSkill then holds his keeping
        // skill.
        PlayerTable[40].bowlingType = -1;
        PlayerTable[40].bowlingSkill = 30;
        PlayerTable[40].fieldingType = 16;
        // The squad holds its own copy of the display names, so they are rebuilt once the player
        // records are set.
        RebuildSquadDisplayNames(SquadTable[kEastmark]);
    }

    static std::vector<int> PlayersOf(const SquadStructure& squad) {
        return std::vector<int>(squad.players, squad.players + squad.playerCount);
    }
};

// Adding a player from inside the editor puts him in the player table but not in the squad.
// Editing row 3 straight afterwards must work on that row's own player, not on the one just added.
TEST_F(SquadEditor, ANewPlayerThenAnEditedRowLeaveTheRowsPlayerAsHeWas) {
    const int count = TableCounts.players;
    std::vector<int> before = PlayersOf(SquadTable[kEastmark]);
    // Filled while the script runs, before button 803 opens the player editor, whose script then
    // compares its surname with it. Both lambdas therefore hold it by reference.
    std::string rowThree;
    Script("EditSquadLargeBox",
           {DialogAction::click(170), DialogAction::look([&rowThree](WindowId box) {
                rowThree = platform::ControlText(box, 403);
            }),
            DialogAction::click(803), DialogAction::click(kOk)});
    Script("EditPlayerBox", {DialogAction::type(201, "Rookie"), DialogAction::click(kOk)});
    Script("EditPlayerBox", {DialogAction::look([&rowThree](WindowId box) {
                                 EXPECT_EQ(platform::WindowText(box), "Edit Player");
                                 EXPECT_EQ(platform::ControlText(box, 201), rowThree);
                             }),
                             DialogAction::type(202, "99"), DialogAction::click(kOk)});
    EXPECT_EQ(EditSquad(EditMode::Edit, kEastmark), kEditChanged);
    ASSERT_EQ(TableCounts.players, count + 1);
    EXPECT_EQ(TextOfField(PlayerTable[count].surname), "Rookie");
    const SquadStructure& squad = SquadTable[kEastmark];
    std::vector<int> after = PlayersOf(squad);
    // The edited player, now the best batsman of his class, goes first; nobody came in or went
    // out.
    EXPECT_EQ(TextOfField(PlayerTable[after.front()].surname), rowThree);
    EXPECT_EQ(PlayerTable[after.front()].battingSkill, 99);
    // The new skill changes the order, so both lists are sorted to compare membership alone.
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, before);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"New player added to database.",
                                                    "Player updated in database.",
                                                    "Squad updated in database."}));
}

// Every case starts from a valid squad and breaks one rule. OK must show that rule's message and
// leave the box open, and Cancel then ends the edit with nothing stored.
TEST_F(SquadEditor, EachCheckAtOkNamesItsFaultAndKeepsTheSquadAsItWas) {
    const struct {
        const char* message;
        std::function<void()> arrange;
        std::vector<DialogAction> actions;
        std::vector<platform::DialogScript> pickers;
    } cases[] = {
        {"No Squad name entered.", [] {}, {DialogAction::type(201, "")}, {}},
        {"No Squad abbreviation entered.", [] {}, {DialogAction::type(200, "")}, {}},
        {"Less than 11 players selected for Squad.",
         [] {},
         std::vector<DialogAction>(4, DialogAction::click(500)),
         {}},
        {"Less than 11 fit players selected for Squad.",
         [] {
             // All 14 stay in the squad, but four are injured, so only 10 are fit, one below the
             // minimum.
             for (const int player : {44, 45, 46, 47}) {
                 PlayerTable[player].injuryTests = 2;
             }
         },
         {},
         {}},
        {"Less than 6 Test venues selected.\nA venue may be selected more than once.\n",
         [] {
             SquadTable[kEastmark].groundCount = 5;
             SquadTable[kEastmark].grounds[5] = -1;
         },
         {},
         {}},
        {"No Wicket Keeper selected in Squad.", [] { PlayerTable[40].bowlingType = 8; }, {}, {}},
        {"S2P5 A B has been selected more than once.",
         [] {},
         {DialogAction::click(314)},
         {{"GetPlayerBox", {DialogAction::type(200, "S2P5,"), DialogAction::click(150)}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // Rebuilds the tables so that one case's fault does not reach the next; injuries left
        // behind, for example, would give the wrong message.
        SetUp();
        Headless().shownBoxes.clear();
        c.arrange();
        // A copy taken after the arranging, so the comparison covers only what the editor did.
        const SquadStructure stored = SquadTable[kEastmark];
        std::vector<DialogAction> actions = c.actions;
        actions.push_back(DialogAction::click(kOk));
        // Runs after OK and proves the editor is still open; it is also why a Cancel has to
        // follow.
        actions.push_back(DialogAction::look(
            [](WindowId box) { EXPECT_EQ(platform::WindowText(box), "Edit Squad"); }));
        actions.push_back(DialogAction::click(kCancel));
        Script("EditSquadLargeBox", actions);
        // The pickers open from within the editor, so their scripts go behind the editor's.
        for (const platform::DialogScript& picker : c.pickers) {
            Headless().dialogScripts.push_back(picker);
        }
        EXPECT_EQ(EditSquad(EditMode::Edit, kEastmark), kEditCancelled);
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
        EXPECT_EQ(PlayersOf(SquadTable[kEastmark]), PlayersOf(stored));
        EXPECT_EQ(TextOfField(SquadTable[kEastmark].name), "Eastmark");
    }
}

TEST_F(SquadEditor, ANewSquadIsBuiltRowByRowAndStored) {
    // An empty squad offers a choose button on its first row only; that row has no name or remove
    // button yet, and row 1 stays hidden until row 0 is filled.
    std::vector<DialogAction> actions = {DialogAction::look([](WindowId box) {
        EXPECT_EQ(platform::WindowText(box), "Add Squad");
        EXPECT_TRUE(platform::IsControlVisible(box, 300));
        EXPECT_FALSE(platform::IsControlVisible(box, 400));
        EXPECT_FALSE(platform::IsControlVisible(box, 301));
        EXPECT_FALSE(platform::IsControlVisible(box, 500));
    })};
    actions.push_back(DialogAction::type(201, "Newtown Rovers and Co"));
    actions.push_back(DialogAction::type(200, "NEWTOWNRC"));
    for (int row = 0; row < 12; ++row) {
        actions.push_back(DialogAction::click(300 + row));
        // The comma closes the surname, so "S3P1," cannot also fit S3P10 or S3P11.
        Script("GetPlayerBox", {DialogAction::type(200, "S3P" + std::to_string(row) + ","),
                                DialogAction::click(150)});
    }
    // With rows 0 to 11 filled, row 12 is the next to offer a choose button, still without a name,
    // and row 13 stays hidden.
    actions.push_back(DialogAction::look([](WindowId box) {
        EXPECT_TRUE(platform::IsControlVisible(box, 311));
        EXPECT_TRUE(platform::IsControlVisible(box, 312));
        EXPECT_FALSE(platform::IsControlVisible(box, 412));
        EXPECT_FALSE(platform::IsControlVisible(box, 313));
    }));
    for (int row = 0; row < 6; ++row) {
        actions.push_back(DialogAction::click(600 + row));
        // The same ground may fill every row.
        Script("GetGroundBox", {DialogAction::type(200, "Bay"), DialogAction::click(150)});
    }
    actions.push_back(DialogAction::click(kOk));
    // The table's squads are named, so the squad is stored in a new slot.
    PlayerTable[60].bowlingType = -1;
    PlayerTable[60].fieldingType = 16;
    // Queued last because its actions were gathered while the loops queued the pickers; the
    // rotation moves this one script to the front and keeps the pickers in order.
    Script("EditSquadLargeBox", actions);
    // Scripts run in order: the squad editor's first, then the pickers it opens.
    std::rotate(Headless().dialogScripts.begin(), Headless().dialogScripts.end() - 1,
                Headless().dialogScripts.end());
    const int count = TableCounts.squads;
    ASSERT_EQ(EditSquad(EditMode::Add, 65535), kEditChanged);
    // Slot 1 had no name, so the new squad takes it.
    EXPECT_EQ(TableCounts.squads, count);
    const SquadStructure& squad = SquadTable[1];
    // Longer entries are cut to fit: 19 characters remain of the name, including the trailing
    // space, and 7 of the abbreviation.
    EXPECT_EQ(TextOfField(squad.name), "Newtown Rovers and ");
    EXPECT_EQ(TextOfField(squad.shortName), "NEWTOWN");
    EXPECT_EQ(squad.playerCount, 12);
    EXPECT_EQ(squad.groundCount, 6);
    EXPECT_EQ(std::vector<int>(squad.grounds, squad.grounds + 6), std::vector<int>(6, 4));
    EXPECT_EQ(Messages(), std::vector<std::string>{"New squad added to database."});
}

// The cases share one SetUp, so the squad in use is tried first and the case that deletes it comes
// last.
TEST_F(SquadEditor, OnlyASquadNothingUsesIsDeletedAndThenAsItIsStored) {
    // Westholm has only five players; the checks are not made when deleting.
    SquadTable[3].playerCount = 5;
    const struct {
        const char* name;
        std::function<void()> arrange;
        bool deleted;
    } cases[] = {
        {"in the current series", [] { CurrentSeries.squad[1] = 3; }, false},
        {"in the league",
         [] {
             CurrentLeague.kind = 1;
             CurrentLeague.squadCount = 3;
             CurrentLeague.squad[2] = 3;
         },
         false},
        {"unused", [] {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Headless().shownBoxes.clear();
        c.arrange();
        Script("SquadDatabaseBox", {DialogAction::click(202), DialogAction::click(150)});
        Script("GetSquadBox", {DialogAction::type(200, "West"), DialogAction::click(150)});
        std::vector<DialogAction> actions = {
            DialogAction::look([](WindowId box) {
                EXPECT_EQ(platform::WindowText(box), "Delete Squad");
                EXPECT_EQ(platform::ControlText(box, 150), "Delete");
                EXPECT_FALSE(platform::IsControlEnabled(box, 300));
                EXPECT_FALSE(platform::IsControlVisible(box, 305));
                EXPECT_FALSE(platform::IsControlVisible(box, 202));
                EXPECT_FALSE(platform::IsControlEnabled(box, 201));
            }),
            DialogAction::click(kOk)};
        // A refused deletion leaves the box open, so the script needs a Cancel to get out.
        if (!c.deleted) {
            actions.push_back(DialogAction::click(kCancel));
        }
        Script("EditSquadBox", actions);
        RunSquadDatabaseBox();
        // Deleting empties the name and leaves the slot in the table, which is why an empty first
        // character marks a free slot.
        EXPECT_EQ(SquadTable[3].name[0] == 0, c.deleted);
        EXPECT_EQ(Saved(), c.deleted);
        const std::string expected = c.deleted ? "Squad deleted from database."
                                               : "Westholm is playing in the current series or "
                                                 "league and cannot be deleted.";
        EXPECT_EQ(Messages(), std::vector<std::string>{expected});
        // Frees the squad for the next case. The league still lists squad 3, but with kind 0 that
        // list no longer counts, and the last case can delete it.
        CurrentSeries.squad[1] = -1;
        CurrentLeague.kind = 0;
    }
}

// A Test being played names its players by their places in their squads, which stay until it
// ends.
TEST_F(SquadEditor, TheSquadOfATestBeingPlayedKeepsItsPlayersUntilTheTestEnds) {
    // Only the mix of a changed player list and a Test in progress is refused. Removing row 13
    // leaves 13 players, enough for the other checks, so the status alone decides.
    const struct {
        const char* name;
        const char* status;
        DialogAction change;
        bool stored;
    } cases[] = {
        {"a player removed during the Test", "In progress.", DialogAction::click(513), false},
        {"a player removed before the Test", "Not yet played.", DialogAction::click(513), true},
        {"renamed during the Test", "In progress.", DialogAction::type(201, "Eastmark Town"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Two of the cases store their change, so each one needs the squad built afresh.
        SetUp();
        Headless().shownBoxes.clear();
        InitSeriesStructure(CurrentSeries);
        CurrentSeries.squad[0] = 3;
        CurrentSeries.squad[1] = kEastmark;
        CurrentSeries.testCount = 1;
        SetTextField(CurrentSeries.tests[0].status, c.status);
        const SquadStructure before = SquadTable[kEastmark];
        std::vector<DialogAction> actions = {c.change, DialogAction::click(kOk)};
        if (!c.stored) {
            actions.push_back(DialogAction::click(kCancel));
        }
        Script("EditSquadLargeBox", actions);
        EXPECT_EQ(EditSquad(EditMode::Edit, kEastmark), c.stored ? kEditChanged : kEditCancelled);
        // Compares the whole record, so a refused edit may not alter even one byte of it.
        EXPECT_EQ(std::memcmp(&SquadTable[kEastmark], &before, sizeof before) != 0, c.stored);
        if (!c.stored) {
            EXPECT_EQ(Messages(), std::vector<std::string>{
                                      "Eastmark is playing a Test, so its players cannot be "
                                      "changed until the Test ends."});
        }
    }
}

// The rows stand in rising skill, the reverse of the sort's order, and yet OK without a change
// counts as no edit: no message and no save. Having played results is what locks the name and
// abbreviation.
TEST_F(SquadEditor, AnUnchangedEditSavesNothingAndAPlayedSquadKeepsItsNames) {
    SquadTable[kEastmark].results.played = 2;
    Script("SquadDatabaseBox", {DialogAction::click(201), DialogAction::click(150)});
    Script("GetSquadBox", {DialogAction::type(200, "East"), DialogAction::click(150)});
    Script("EditSquadLargeBox", {DialogAction::look([](WindowId box) {
                                     EXPECT_FALSE(platform::IsControlEnabled(box, 201));
                                     EXPECT_FALSE(platform::IsControlEnabled(box, 200));
                                     EXPECT_EQ(platform::ControlText(box, 400), "S2P0");
                                     EXPECT_TRUE(platform::IsControlVisible(box, 314));
                                     EXPECT_FALSE(platform::IsControlVisible(box, 315));
                                     EXPECT_EQ(platform::ControlText(box, 702), "Bay");
                                 }),
                                 DialogAction::click(kOk)});
    RunSquadDatabaseBox();
    EXPECT_TRUE(Messages().empty());
    EXPECT_FALSE(Saved());
}

TEST(SquadOrder, PlayersGoByBattingClassThenBySkillHighestFirst) {
    NumberStructure counts{10, 1, 1, 1, 1, 0, 0};
    ASSERT_EQ(ReallocateAndInitTables(counts), 1);
    // class (with a high bit that does not count), skill
    const int players[][2] = {{16, 10}, {1, 50}, {2 | 64, 80}, {1, 70}, {4, 30}, {2, 90}};
    SquadStructure squad{};
    squad.playerCount = 6;
    for (int p = 0; p < 6; ++p) {
        PlayerTable[p].battingClass = std::uint8_t(players[p][0]);
        PlayerTable[p].battingSkill = std::uint8_t(players[p][1]);
        // Players 1 and 3 share a surname, so their display names need initials. Checking them
        // after the sort shows that the names follow the new order.
        SetTextField(PlayerTable[p].surname, p == 1 || p == 3 ? "Twin" : "Single");
        squad.players[p] = std::int16_t(p);
    }
    SetTextField(PlayerTable[1].initials, "A.");
    SetTextField(PlayerTable[3].initials, "B.");
    SortEditedSquadPlayers(squad);
    EXPECT_EQ(std::vector<int>(squad.players, squad.players + 6),
              (std::vector<int>{3, 1, 5, 2, 4, 0}));
    EXPECT_EQ(TextOfField(squad.displayNames[0]), "Twin B.");
    EXPECT_EQ(TextOfField(squad.displayNames[1]), "Twin A.");
}

} // namespace
