// The squad editor and the Squad Database box that leads to it.
#include "data/squad_editor.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "data/ground_editor.h"
#include "data/ground_picker.h"
#include "data/none.h"
#include "data/player_editor.h"
#include "data/player_picker.h"
#include "data/records_in_use.h"
#include "data/squad_names.h"
#include "data/squad_picker.h"
#include "data/squad_point_adjust.h"
#include "data/state.h"
#include "data/tables.h"
#include "data/text_field.h"
#include "platform/controls.h"
#include "platform/windows.h"

namespace {

// Lets the user add, edit or delete a squad through a box that works on a private copy. EditSquad
// loads the copy, and RunEditorBox is given Fill to show it, HandleCommand to change it and
// Validate to judge it on OK. SquadTable is written only by the callbacks passed to StoreEdit, so
// leaving the box without a stored result loses nothing but the squad copy. Controls come in rows
// whose ids are a base plus the row number, and RowFrom turns an id back into its row.
constexpr int kOkButton = 150;
constexpr int kShortName = 200;
constexpr int kName = 201;
constexpr int kAdjust = 202;
constexpr int kNewPlayer = 170;
constexpr int kNewGround = 171;
constexpr int kPlayerGet = 300;
constexpr int kPlayerLabel = 400;
constexpr int kPlayerClear = 500;
constexpr int kPlayerEdit = 800;
constexpr int kGroundGet = 600;
constexpr int kGroundLabel = 700;
constexpr int kGroundEdit = 900;

// The editor's own state while it is open: what it does and the squad it works on.
struct SquadEditor {
    // EditSquad may turn this into Add, so later steps read it here and not from the caller's
    // argument.
    EditMode mode;
    std::uint16_t index;
    // Holds the unsaved changes; the stored squad stays as it was for Validate to compare with.
    SquadStructure working;
};

// Caps the stored count at the slots of the array, so loops bounded by it cannot run past the
// player list.
int PlayersOf(const SquadStructure& squad) {
    return std::min<int>(squad.playerCount, kSquadPlayerSlots);
}

// For the ground buttons from 600, id 602 gives row 2 and id 599 gives -1, which callers take as
// not theirs.
int RowFrom(int id, int first, int rows) {
    return id >= first && id < first + rows ? id - first : -1;
}

// Gives null for an index outside the table, including a negative one, which the cast makes large.
// Callers must test for it.
const PlayerStructure* PlayerOf(std::int16_t index) {
    return std::uint16_t(index) < std::uint16_t(TableCounts.players) ? &PlayerTable[index]
                                                                     : nullptr;
}

void ShowPlayerRows(platform::WindowId box, const SquadEditor& editor) {
    const int players = PlayersOf(editor.working);
    const bool deleting = editor.mode == EditMode::Delete;
    for (int row = 0; row < kEditedSquadPlayers; ++row) {
        const bool filled = row < players;
        // With 14 players, rows 0 to 13 are filled and row 14 shows only its Get button, the place
        // to add the next one. When deleting, no such row is offered.
        const bool firstEmpty = row == players && !deleting;
        platform::SetControlText(box, kPlayerLabel + row,
                                 filled ? TextOfField(editor.working.displayNames[row]) : "");
        platform::ShowControl(box, kPlayerGet + row, filled || firstEmpty);
        platform::ShowControl(box, kPlayerLabel + row, filled);
        platform::ShowControl(box, kPlayerClear + row, filled);
        platform::ShowControl(box, kPlayerEdit + row, filled);
        for (const int first : {kPlayerGet, kPlayerClear, kPlayerEdit}) {
            platform::EnableControl(box, first + row, !deleting);
        }
    }
}

void ShowGroundRows(platform::WindowId box, const SquadEditor& editor) {
    for (int row = 0; row < kSquadGroundSlots; ++row) {
        const std::uint16_t ground = std::uint16_t(editor.working.grounds[row]);
        // An empty slot fails this test as well, because its index is not below the ground count.
        const bool named = ground < std::uint16_t(TableCounts.grounds);
        platform::SetControlText(box, kGroundLabel + row,
                                 named ? TextOfField(GroundTable[ground].name) : "");
        // Stays enabled on an empty row, since that is how a venue is put there.
        platform::EnableControl(box, kGroundGet + row, editor.mode != EditMode::Delete);
        // An empty row has no ground to edit.
        platform::EnableControl(box, kGroundEdit + row, named);
    }
}

void Fill(platform::WindowId box, const SquadEditor& editor) {
    const SquadStructure& squad = editor.working;
    // A new squad's name fields are not filled from the working copy; Validate takes whatever the
    // user has typed.
    if (editor.mode == EditMode::Add) {
        platform::SetWindowText(box, "Add Squad");
    } else {
        platform::SetControlText(box, kShortName, TextOfField(squad.shortName));
        platform::SetControlText(box, kName, TextOfField(squad.name));
        platform::SetWindowText(box, editor.mode == EditMode::Edit ? "Edit Squad" : "Delete Squad");
    }
    ShowPlayerRows(box, editor);
    ShowGroundRows(box, editor);
    if (editor.mode == EditMode::Delete) {
        platform::EnableControl(box, kAdjust, false);
        platform::ShowControl(box, kAdjust, false);
        platform::EnableControl(box, kShortName, false);
        platform::EnableControl(box, kName, false);
        platform::SetControlText(box, kOkButton, "Delete");
    }
    // A squad that has played keeps its names, whatever the mode.
    if (squad.results.played > 0) {
        platform::EnableControl(box, kShortName, false);
        platform::EnableControl(box, kName, false);
    }
}

// Sorts first, since the rows show the display names that sorting rebuilds.
void SortAndShow(platform::WindowId box, SquadEditor& editor) {
    SortEditedSquadPlayers(editor.working);
    ShowPlayerRows(box, editor);
}

void PickPlayer(platform::WindowId box, SquadEditor& editor, int row) {
    SquadStructure& squad = editor.working;
    const int players = PlayersOf(squad);
    // The row just after the last player is allowed and appends. Later rows are refused, so the
    // list never gets a gap.
    if (row > players || row >= kEditedSquadPlayers) {
        return;
    }
    // A filled row opens the picker on its present player, the empty one on index 0.
    const std::uint16_t player =
        RunGetPlayerBox(row < players ? std::uint16_t(squad.players[row]) : 0);
    // None means that no player was picked, and the squad stays as it is.
    if (IsNone16(player)) {
        return;
    }
    squad.players[row] = std::int16_t(player);
    // Replacing a player leaves the count alone. An added one must be counted before the sort,
    // which covers only counted players.
    if (row == players) {
        ++squad.playerCount;
    }
    SortAndShow(box, editor);
}

void RemovePlayer(platform::WindowId box, SquadEditor& editor, int row) {
    SquadStructure& squad = editor.working;
    const int players = PlayersOf(squad);
    if (row >= players) {
        return;
    }
    // Closes the gap: with 5 players and row 2 removed, slots 3 and 4 move to 2 and 3, and slot 4
    // is then cleared.
    for (int next = row; next + 1 < players; ++next) {
        squad.players[next] = squad.players[next + 1];
        std::memcpy(squad.displayNames[next], squad.displayNames[next + 1],
                    sizeof squad.displayNames[next]);
    }
    squad.players[players - 1] = std::int16_t(kNone16);
    std::memset(squad.displayNames[players - 1], 0, sizeof squad.displayNames[players - 1]);
    // Has to come before the sort, or the emptied slot would be sorted as a player.
    --squad.playerCount;
    SortAndShow(box, editor);
}

void PickGround(platform::WindowId box, SquadEditor& editor, int row) {
    SquadStructure& squad = editor.working;
    const std::uint16_t ground = RunGetGroundBox(std::uint16_t(squad.grounds[row]));
    if (IsNone16(ground)) {
        return;
    }
    // The count tells how many slots are filled, so it rises only when an empty one gets its first
    // ground. Problem later requires it to equal the number of slots.
    if (IsNone16(squad.grounds[row])) {
        ++squad.groundCount;
    }
    squad.grounds[row] = std::int16_t(ground);
    ShowGroundRows(box, editor);
}

// The first warning the squad deserves, or none.
std::optional<std::string> Problem(const SquadStructure& squad) {
    // The order of the tests decides which warning appears, as only the first one found is
    // returned.
    if (squad.name[0] == 0) {
        return "No Squad name entered.";
    }
    if (squad.shortName[0] == 0) {
        return "No Squad abbreviation entered.";
    }
    const int players = PlayersOf(squad);
    if (players < 11) {
        return "Less than 11 players selected for Squad.";
    }
    int fit = 0;
    bool keeper = false;
    for (int slot = 0; slot < players; ++slot) {
        // A slot that names no player counts neither as fit nor as keeper, so 11 slots with one
        // such index give 10 fit players and a warning.
        if (const PlayerStructure* player = PlayerOf(squad.players[slot])) {
            fit += player->injuryTests == 0 ? 1 : 0;
            // A keeper is recognised by both values together; one of them alone is not enough.
            keeper = keeper || (player->bowlingType == -1 && player->fieldingType == 16);
        }
    }
    if (fit < 11) {
        return "Less than 11 fit players selected for Squad.";
    }
    if (squad.groundCount != kSquadGroundSlots) {
        return "Less than 6 Test venues selected.\nA venue may be selected more than once.\n";
    }
    if (!keeper) {
        return "No Wicket Keeper selected in Squad.";
    }
    for (int slot = 0; slot < players; ++slot) {
        // Starting after slot compares each pair once. The name reported is that of the later
        // slot, so display names must be in step with the player list.
        for (int later = slot + 1; later < players; ++later) {
            if (squad.players[later] == squad.players[slot]) {
                return std::string(TextOfField(squad.displayNames[later])) +
                       " has been selected more than once.";
            }
        }
    }
    return std::nullopt;
}

// Order counts: the same players in another order are a different list. Since the editor sorts its
// copy after changes, a stored squad in another order may compare as changed.
bool SamePlayers(const SquadStructure& a, const SquadStructure& b) {
    return a.playerCount == b.playerCount &&
           std::equal(a.players, a.players + PlayersOf(a), b.players);
}

bool SameSquad(const SquadStructure& a, const SquadStructure& b) {
    return TextOfField(a.name) == TextOfField(b.name) &&
           TextOfField(a.shortName) == TextOfField(b.shortName) && SamePlayers(a, b) &&
           std::equal(a.grounds, a.grounds + kSquadGroundSlots, b.grounds);
}

// OK: the checks in order, then the editor's result; 0 keeps the box open.
int Validate(platform::WindowId box, SquadEditor& editor) {
    if (editor.mode == EditMode::Delete) {
        // A squad is deleted as it is stored; only one in use is kept.
        if (IsSquadInUse(editor.index)) {
            ShowEditorWarning(std::string(TextOfField(editor.working.name)) +
                              " is playing in the current series or league and cannot be "
                              "deleted.");
            return kEditCancelled;
        }
        return kEditChanged;
    }
    // The typed names go into the working copy before the checks, because Problem reads them
    // there. Longer text is cut to 19 and 7 characters.
    SetTextField(editor.working.name, platform::ControlText(box, kName).substr(0, 19));
    SetTextField(editor.working.shortName, platform::ControlText(box, kShortName).substr(0, 7));
    if (const std::optional<std::string> problem = Problem(editor.working)) {
        ShowEditorWarning(*problem);
        return kEditCancelled;
    }
    // Only Add gets past here besides Edit, and a new squad has no stored record to compare with.
    if (editor.mode != EditMode::Edit) {
        return kEditChanged;
    }
    const SquadStructure& stored = SquadTable[editor.index];
    if (SameSquad(editor.working, stored)) {
        return kEditUnchanged;
    }
    // During a Test only the player list is frozen; a change of names or grounds still goes
    // through.
    if (IsSquadInTestInPlay(editor.index) && !SamePlayers(editor.working, stored)) {
        ShowEditorWarning(std::string(TextOfField(stored.name)) +
                          " is playing a Test, so its players cannot be changed until the Test "
                          "ends.");
        return kEditCancelled;
    }
    return kEditChanged;
}

void HandleCommand(platform::WindowId box, SquadEditor& editor, int id) {
    // Deleting shows the squad as stored, so no button may alter the copy.
    if (editor.mode == EditMode::Delete) {
        return;
    }
    // Each RowFrom gives -1 for an id outside its own block, which passes the id on to the next
    // branch.
    if (const int row = RowFrom(id, kPlayerGet, kEditedSquadPlayers); row >= 0) {
        PickPlayer(box, editor, row);
    } else if (const int clear = RowFrom(id, kPlayerClear, kEditedSquadPlayers); clear >= 0) {
        RemovePlayer(box, editor, clear);
    } else if (const int edit = RowFrom(id, kPlayerEdit, kEditedSquadPlayers);
               edit >= 0 && edit < PlayersOf(editor.working)) {
        const auto player = std::uint16_t(editor.working.players[edit]);
        if (RunEditPlayerBox(EditMode::Edit, player) != kEditCancelled) {
            // The player's class or skill may have changed, and both decide his place in the list.
            SortAndShow(box, editor);
        }
    } else if (id == kNewPlayer) {
        // The new player is not put into this squad; he has to be picked with a Get button.
        if (RunEditPlayerBox(EditMode::Add, kNone16) != kEditCancelled) {
            SortAndShow(box, editor);
        }
    } else if (const int ground = RowFrom(id, kGroundGet, kSquadGroundSlots); ground >= 0) {
        PickGround(box, editor, ground);
    } else if (const int venue = RowFrom(id, kGroundEdit, kSquadGroundSlots); venue >= 0) {
        const auto edited = std::uint16_t(editor.working.grounds[venue]);
        if (edited < std::uint16_t(TableCounts.grounds)) {
            RunEditGroundBox(EditMode::Edit, edited);
            // The rows take their names from GroundTable, so an edited ground is shown afresh.
            ShowGroundRows(box, editor);
        }
    } else if (id == kNewGround) {
        RunEditGroundBox(EditMode::Add, kNone16);
    } else if (id == kAdjust) {
        RunSquadPointAdjustBox(editor.working);
        SortAndShow(box, editor);
    } else {
        return;
    }
    // Reached only after a handled command; it returns the focus to the button that was pressed.
    platform::FocusControl(box, id);
}

// Reuses the first slot with an empty name, the mark a deletion leaves: if slot 4 of 10 was
// deleted, the new squad goes there. Otherwise the table grows by one and the squad takes the new
// last slot.
bool AddSquad(const SquadStructure& squad) {
    int slot = 0;
    while (slot < TableCounts.squads && SquadTable[slot].name[0] != 0) {
        ++slot;
    }
    // The table is asked to grow only when the search found no free slot. A zero result means
    // failure, and nothing has been written yet.
    if (slot == TableCounts.squads && GrowSquadTable(std::int16_t(TableCounts.squads + 1)) == 0) {
        return false;
    }
    SquadTable[slot] = squad;
    ShowEditorNotice("New squad added to database.");
    return true;
}

} // namespace

// Orders players by rising batting class and, within a class, by falling batting skill, then
// rebuilds the names. The lookups go to PlayerTable each time, so edits made there count at once.
void SortEditedSquadPlayers(SquadStructure& squad) {
    const int players = PlayersOf(squad);
    const auto classOf = [](std::int16_t index) {
        const PlayerStructure* player = PlayerOf(index);
        // Only the low five bits take part: a class of 0x23 sorts as 3. An index that names no
        // player sorts as class 0.
        return player != nullptr ? player->battingClass & 0x1F : 0;
    };
    const auto skillOf = [](std::int16_t index) {
        const PlayerStructure* player = PlayerOf(index);
        return player != nullptr ? int(player->battingSkill) : 0;
    };
    // The number of passes is fixed and must stay so. Equal players are swapped too, so a loop
    // waiting for a pass without swaps might never end. Three equal players a, b, c become b, c,
    // a, then c, a, b, then a, b, c again.
    for (int pass = 0; pass < players; ++pass) {
        for (int upper = 0; upper + 1 < players; ++upper) {
            const std::int16_t a = squad.players[upper];
            const std::int16_t b = squad.players[upper + 1];
            if (classOf(b) < classOf(a) || (classOf(b) == classOf(a) && skillOf(b) >= skillOf(a))) {
                std::swap(squad.players[upper], squad.players[upper + 1]);
            }
        }
    }
    // Comes last, because the names must follow the final order of the slots.
    RebuildSquadDisplayNames(squad);
}

int EditSquad(EditMode mode, std::uint16_t index) {
    SquadEditor editor{mode, index, {}};
    // An index outside the table, or a slot with an empty name, turns an edit or a deletion into
    // adding a new squad.
    if (mode != EditMode::Add && index < std::uint16_t(TableCounts.squads) &&
        SquadTable[index].name[0] != 0) {
        editor.working = SquadTable[index];
    } else {
        editor.mode = EditMode::Add;
        InitSquadStructure(editor.working, TableCounts.squads + 1);
    }
    const int result = RunEditorBox(
        editor.mode == EditMode::Delete ? "EditSquadBox" : "EditSquadLargeBox",
        [&editor](platform::WindowId box) { Fill(box, editor); },
        [&editor](platform::WindowId box) { return Validate(box, editor); },
        [&editor](platform::WindowId box, const platform::Message& message) {
            // Other messages are left alone here.
            if (message.number == platform::kCommandMessage) {
                HandleCommand(box, editor, platform::CommandIdOf(message));
            }
        });
    // Passes editor.mode, not mode, because the request may have become an Add above.
    return StoreEdit(
        editor.mode, result, [&editor] { return AddSquad(editor.working); },
        [&editor, index] {
            SquadTable[index] = editor.working;
            ShowEditorNotice("Squad updated in database.");
        },
        [index] {
            // The record is reset in place, so other squads keep their indexes. The name is
            // emptied after the reset, since an empty name is what marks the slot as free for
            // AddSquad.
            InitSquadStructure(SquadTable[index], index + 1);
            SetTextField(SquadTable[index].name, "");
            ShowEditorNotice("Squad deleted from database.");
        });
}

void RunSquadDatabaseBox() {
    // Hands over the squad picker and EditSquad as callbacks, so EditSquad must cope with whatever
    // index it receives.
    RunDatabaseBox("SquadDatabaseBox", RunGetSquadBox, EditSquad);
}
