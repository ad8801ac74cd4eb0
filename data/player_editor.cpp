// The player editor and the Player Database box that leads to it.
#include "data/player_editor.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string>

#include "data/none.h"
#include "data/player_picker.h"
#include "data/records_in_use.h"
#include "data/squad_names.h"
#include "data/state.h"
#include "data/tables.h"
#include "data/text_field.h"
#include "platform/controls.h"
#include "platform/windows.h"

namespace {

// Runs the box that adds, edits or deletes one player. Fill sets the controls from the stored
// record, ApplyRadio keeps the radio groups and number fields in step as the user clicks, and
// ReadFields checks the controls and builds a scratch record from them. StoreEdit then receives
// the box's result with the three actions that change the tables: AddPlayer, UpdatePlayer and
// DeletePlayer. The last two also go through the squads, which keep player indexes and display
// names of their own.
constexpr int kInitials = 200;
constexpr int kSurname = 201;
constexpr int kBattingSkill = 202;
constexpr int kPosition = 203;
constexpr int kBowlingSkill = 213;
constexpr int kFieldingSkill = 223;
constexpr int kScoringRate = 229;

// A group of radio buttons from its first id, with the value each stands for.
struct RadioGroup {
    // The ids in a group must be consecutive, since values[i] belongs to control first + i. The
    // array has eight places whatever the group, so size tells how many count; the rest are zero
    // and must not be searched.
    int first;
    std::array<int, 8> values;
    int size;
    int last() const { return first + size - 1; }
};
constexpr RadioGroup kClasses{204, {1, 2, 4, 8, 16}, 5};
constexpr RadioGroup kStyles{209, {35, 45, 55, 65}, 4}; // scoring-rate presets
constexpr RadioGroup kBowlingTypes{215, {0, 1, 2, 4, 8, 16, 32, 64}, 8};
constexpr RadioGroup kRoles{230, {128, 64, 16, 8, 4, 1}, 6};
constexpr RadioGroup kFieldingTypes{224, {16, 4, 8, 2, 1}, 5};

// One batting position for each button of kClasses, in the same order.
constexpr int kPositionPresets[] = {1, 3, 6, 8, 10};
// Field values in the order of kFieldingTypes. The first, 30, is a keeper's; the others are
// multiples of 3 that ReadFields turns back into the type of the same button, as 24 gives type 4
// and 27 gives type 8.
constexpr int kFieldingPresets[] = {30, 24, 27, 15, 6};
constexpr int kNoBowling = 215;
constexpr int kNeverBowls = 235;
constexpr int kKeeper = 224;
constexpr int kPoor = 228;

// The stored type and skill (a third) an empty fielding field gives with each type checked.
constexpr int kFieldingDefaults[][2] = {{16, 0}, {4, 8}, {8, 9}, {2, 5}, {1, 2}};

// Gives the button's place in the group, not its control id, so that it can index values directly;
// -1 when none is checked.
int CheckedIn(platform::WindowId box, const RadioGroup& group) {
    for (int i = 0; i < group.size; ++i) {
        if (platform::IsControlChecked(box, group.first + i)) {
            return i;
        }
    }
    return -1;
}

// The reverse of CheckedIn for a stored value: 16 in kRoles is at place 2 and gives id 232. A
// value the group lacks gives the fallback id, so some button is still checked.
int ButtonOf(const RadioGroup& group, int value, int otherwise) {
    for (int i = 0; i < group.size; ++i) {
        if (group.values[std::size_t(i)] == value) {
            return group.first + i;
        }
    }
    return otherwise;
}

bool InGroup(const RadioGroup& group, int id) {
    return id >= group.first && id <= group.last();
}

void Check(platform::WindowId box, const RadioGroup& group, int id) {
    platform::CheckRadioButton(box, group.first, group.last(), id);
}

// The limits lie midway between the presets 35, 45, 55 and 65, so a rate of 47 checks the button
// for 45.
int StyleButton(int rate) {
    return rate < 40 ? 209 : rate < 50 ? 210 : rate < 60 ? 211 : 212;
}

// The cast would turn a negative value into a huge one, so pass only values from 0 up.
void SetNumber(platform::WindowId box, int id, int value) {
    platform::SetUnsignedNumber(box, id, std::uint32_t(value));
}

void Fill(platform::WindowId box, EditMode mode, std::uint16_t index) {
    if (mode == EditMode::Add || index >= std::uint16_t(TableCounts.players)) {
        // Apart from the missing surname, these starting values pass the checks in ReadFields. The
        // fielding field stays empty, so the checked type supplies its skill.
        platform::SetWindowText(box, "Add Player");
        SetNumber(box, kBattingSkill, 1);
        SetNumber(box, kPosition, 1);
        SetNumber(box, kScoringRate, 35);
        Check(box, kClasses, kClasses.first);
        Check(box, kStyles, kStyles.first);
        Check(box, kBowlingTypes, kNoBowling);
        Check(box, kRoles, kNeverBowls);
        Check(box, kFieldingTypes, kPoor);
        return;
    }
    const PlayerStructure& player = PlayerTable[index];
    platform::SetControlText(box, kInitials, TextOfField(player.initials));
    platform::SetControlText(box, kSurname, TextOfField(player.surname));
    SetNumber(box, kBattingSkill, player.battingSkill);
    SetNumber(box, kPosition, player.battingPosition);
    SetNumber(box, kScoringRate, player.scoringRate);
    // The mask keeps the five bits the buttons stand for; a value that is still not one of them
    // checks the last button.
    Check(box, kClasses, ButtonOf(kClasses, player.battingClass & 0x1F, kClasses.last()));
    Check(box, kStyles, StyleButton(player.scoringRate));
    // A keeper has type -1 and his bowlingSkill holds the keeping skill, so it must not appear in
    // the bowling field.
    if (player.bowlingType > 0) {
        SetNumber(box, kBowlingSkill, player.bowlingSkill);
    }
    Check(box, kBowlingTypes, ButtonOf(kBowlingTypes, player.bowlingType, kNoBowling));
    Check(box, kRoles, ButtonOf(kRoles, player.bowlingRole, kNeverBowls));
    // This must come after the skill field is filled: it blanks the field for a player who never
    // bowls, because ReadFields refuses role 1 together with a skill.
    if (player.bowlingRole == 1) {
        platform::SetControlText(box, kBowlingSkill, "");
    }
    // A keeper's skill is shown whole from bowlingSkill. Anyone else's is stored as a third, so a
    // stored 8 is shown as 24.
    const bool keeper = player.bowlingType == -1 || player.fieldingType == 16;
    SetNumber(box, kFieldingSkill, keeper ? player.bowlingSkill : player.fieldingSkill * 3);
    Check(box, kFieldingTypes, ButtonOf(kFieldingTypes, player.fieldingType, kPoor));
    if (mode == EditMode::Delete) {
        platform::SetWindowText(box, "Delete Player");
        ShowForDeleting(box);
    } else {
        platform::SetWindowText(box, "Edit Player");
    }
    // Once a player has played a test his name can no longer be altered here. ReadFields still
    // reads both fields when the edit is accepted.
    if (player.career.batting.tests > 0) {
        platform::EnableControl(box, kInitials, false);
        platform::EnableControl(box, kSurname, false);
    }
}

// A radio click checks its button alone in its group, then applies the button's preset.
void ApplyRadio(platform::WindowId box, int id) {
    if (InGroup(kClasses, id)) {
        Check(box, kClasses, id);
        // The button's place in its group picks the preset: id 206 is place 2 and gives position
        // 6.
        SetNumber(box, kPosition, kPositionPresets[id - kClasses.first]);
    } else if (InGroup(kStyles, id)) {
        Check(box, kStyles, id);
        // Choosing a real bowling type leaves role and skill alone; ReadFields refuses the entry
        // until a skill is entered and the role is no longer the never-bowls one.
        SetNumber(box, kScoringRate, kStyles.values[std::size_t(id - kStyles.first)]);
    } else if (InGroup(kBowlingTypes, id)) {
        Check(box, kBowlingTypes, id);
        // No bowling type and the never-bowls role go together, so each button also checks the
        // other and empties the skill, which ReadFields would refuse with either of them.
        if (id == kNoBowling) {
            platform::SetControlText(box, kBowlingSkill, "");
            Check(box, kRoles, kNeverBowls);
        }
    } else if (InGroup(kRoles, id)) {
        Check(box, kRoles, id);
        if (id == kNeverBowls) {
            platform::SetControlText(box, kBowlingSkill, "");
            Check(box, kBowlingTypes, kNoBowling);
        }
    } else if (InGroup(kFieldingTypes, id)) {
        Check(box, kFieldingTypes, id);
        SetNumber(box, kFieldingSkill, kFieldingPresets[id - kFieldingTypes.first]);
        // Keeping excludes bowling, so the bowling groups are reset as well.
        if (id == kKeeper) {
            Check(box, kBowlingTypes, kNoBowling);
            Check(box, kRoles, kNeverBowls);
            platform::SetControlText(box, kBowlingSkill, "");
        }
    }
}

// A number field's whole number, or none when it holds no unsigned whole number.
std::optional<std::uint32_t> Number(platform::WindowId box, int id) {
    const platform::NumberEntry entry = platform::ReadUnsignedNumber(box, id);
    if (entry.status != platform::NumberEntry::Status::Number) {
        return std::nullopt;
    }
    return entry.value;
}

// A number in its range, or the warning that it is missing or outside it.
std::optional<int> RangedNumber(platform::WindowId box, int id, std::uint32_t low,
                                std::uint32_t high, const char* missing, const char* outside) {
    const std::optional<std::uint32_t> number = Number(box, id);
    // An entry that is not an unsigned whole number gets the same message as an empty field.
    if (!number) {
        ShowEditorWarning(missing);
        return std::nullopt;
    }
    if (*number < low || *number > high) {
        ShowEditorWarning(outside);
        return std::nullopt;
    }
    return int(*number);
}

// The checks of the fields in order; the player they describe, or none after the first warning.
std::optional<PlayerStructure> ReadFields(platform::WindowId box) {
    PlayerStructure scratch{};
    // Whatever the box has no control for keeps the value set here. That matters when adding,
    // where the whole scratch record is stored.
    InitPlayerStructure(scratch, TableCounts.players + 1);
    const std::string surname = platform::ControlText(box, kSurname).substr(0, 19);
    if (surname.empty()) {
        ShowEditorWarning("No Player name entered.");
        return std::nullopt;
    }
    SetTextField(scratch.surname, surname);
    SetTextField(scratch.initials, platform::ControlText(box, kInitials).substr(0, 7));
    const std::optional<int> battingSkill =
        RangedNumber(box, kBattingSkill, 1, 100, "No Player batting skill entered.",
                     "Player batting skill is outside range of 1-100.\nAs rough guide skill is "
                     "based upon career average.");
    if (!battingSkill) {
        return std::nullopt;
    }
    const std::optional<int> position =
        RangedNumber(box, kPosition, 1, 11, "No Player batting position entered.",
                     "Player batting position is outside range of 1-11.");
    if (!position) {
        return std::nullopt;
    }
    const int battingClass = CheckedIn(box, kClasses);
    const std::optional<int> rate =
        RangedNumber(box, kScoringRate, 10, 120, "No Player batting strike rate entered.",
                     "Player batting strike rate is outside range of 10-120.");
    if (!rate) {
        return std::nullopt;
    }
    scratch.battingSkill = std::uint8_t(*battingSkill);
    scratch.battingPosition = std::uint8_t(*position);
    scratch.battingClass =
        std::uint8_t(battingClass < 0 ? 0 : kClasses.values[std::size_t(battingClass)]);
    scratch.scoringRate = std::uint8_t(*rate);

    // Read without RangedNumber because an empty field is valid for a player who does not bowl;
    // the type and role decide below whether a number is needed.
    const std::optional<std::uint32_t> bowlingSkill = Number(box, kBowlingSkill);
    const int typeButton = CheckedIn(box, kBowlingTypes);
    const int type = typeButton < 0 ? 0 : kBowlingTypes.values[std::size_t(typeButton)];
    const int roleButton = CheckedIn(box, kRoles);
    const int role = roleButton < 0 ? 2 : kRoles.values[std::size_t(roleButton)];
    if (type != 0 && !bowlingSkill) {
        ShowEditorWarning("No Player bowling skill entered.");
        return std::nullopt;
    }
    // Reading the number relies on the check before it, which has already turned away a bowling
    // type without a skill. 70 is accepted and 71 refused.
    if (type > 0 && *bowlingSkill > 70) {
        ShowEditorWarning("Player bowling skill is outside range of 0-70.\nAs rough guide skill is "
                          "based upon the formula\n70 - career average.");
        return std::nullopt;
    }
    if (type == 0 && bowlingSkill) {
        ShowEditorWarning("Player bowling skill entered but no bowling.\nstyle selected.");
        return std::nullopt;
    }
    if (role == 1 && bowlingSkill) {
        ShowEditorWarning("Player bowling skill entered but no bowler.\ntype (Strike, Main, etc.) "
                          "selected.");
        return std::nullopt;
    }
    // By now an empty field can only belong to type 0, and it is stored as skill 0.
    scratch.bowlingSkill = std::uint8_t(bowlingSkill.value_or(0));
    scratch.bowlingType = std::int8_t(type);
    scratch.bowlingRole = std::uint8_t(role);

    const std::optional<std::uint32_t> fielding = Number(box, kFieldingSkill);
    const int fieldingButton = CheckedIn(box, kFieldingTypes);
    // Place 0 is the keeper button.
    if (fieldingButton == 0) {
        const std::optional<int> keeping =
            RangedNumber(box, kFieldingSkill, 1, 50, "No Keeper fielding skill entered.",
                         "Keeper fielding skill is outside range of 1-50.");
        if (!keeping) {
            return std::nullopt;
        }
        scratch.fieldingType = 16;
        // These lines replace the bowling type and skill stored above, so the keeper's case must
        // stay after them. A keeping skill of 40 is kept whole in bowlingSkill and as 13 in
        // fieldingSkill.
        scratch.bowlingType = -1;
        scratch.bowlingSkill = std::uint8_t(*keeping);
        scratch.fieldingSkill = std::uint8_t(*keeping / 3);
    } else if (fielding) {
        // The field shows three times the stored skill, so any other number could not be stored
        // exactly.
        if (*fielding % 3 != 0) {
            ShowEditorWarning("Player fielding skill is not a multiple of 3.");
            return std::nullopt;
        }
        if (*fielding > 27) {
            ShowEditorWarning("Player fielding skill is greater than maximum 27.");
            return std::nullopt;
        }
        // The number decides the type and the checked button is ignored: 18 gives type 2 with
        // stored skill 6, and 27 gives type 8 with stored skill 9.
        scratch.fieldingType = *fielding < 12 ? 1 : *fielding < 21 ? 2 : *fielding < 27 ? 4 : 8;
        scratch.fieldingSkill = std::uint8_t(*fielding / 3);
    } else if (fieldingButton > 0) {
        // With the field empty the button supplies both values, the skill already being a third:
        // place 2 gives type 8 and skill 9, the same as entering 27.
        scratch.fieldingType = std::uint8_t(kFieldingDefaults[fieldingButton][0]);
        scratch.fieldingSkill = std::uint8_t(kFieldingDefaults[fieldingButton][1]);
    } else {
        scratch.fieldingType = 0;
        scratch.fieldingSkill = 0;
    }
    return scratch;
}

// Whether every field the editor writes is as the stored player has it.
bool SameEditedFields(const PlayerStructure& a, const PlayerStructure& b) {
    // Must compare the same fields that CopyEditedFields copies; a field missing here would let an
    // edit of it alone pass as unchanged.
    return TextOfField(a.surname) == TextOfField(b.surname) &&
           TextOfField(a.initials) == TextOfField(b.initials) && a.battingClass == b.battingClass &&
           a.scoringRate == b.scoringRate && a.battingSkill == b.battingSkill &&
           a.battingPosition == b.battingPosition && a.bowlingType == b.bowlingType &&
           a.bowlingRole == b.bowlingRole && a.bowlingSkill == b.bowlingSkill &&
           a.paceFigure == b.paceFigure && a.fieldingType == b.fieldingType &&
           a.fieldingSkill == b.fieldingSkill;
}

// Leaves ratings, their histories, morale and career alone, since the scratch record does not
// carry the stored player's own.
void CopyEditedFields(PlayerStructure& to, const PlayerStructure& from) {
    std::memcpy(to.surname, from.surname, sizeof to.surname);
    std::memcpy(to.initials, from.initials, sizeof to.initials);
    to.battingClass = from.battingClass;
    to.scoringRate = from.scoringRate;
    to.battingSkill = from.battingSkill;
    to.battingPosition = from.battingPosition;
    to.bowlingType = from.bowlingType;
    to.bowlingRole = from.bowlingRole;
    to.bowlingSkill = from.bowlingSkill;
    to.paceFigure = from.paceFigure;
    to.fieldingType = from.fieldingType;
    to.fieldingSkill = from.fieldingSkill;
}

bool HoldsPlayer(const SquadStructure& squad, std::uint16_t player) {
    // The cap keeps the search inside the array even when the stored count is larger than the
    // number of slots.
    const int players = std::min<int>(squad.playerCount, kSquadPlayerSlots);
    for (int slot = 0; slot < players; ++slot) {
        if (std::uint16_t(squad.players[slot]) == player) {
            return true;
        }
    }
    return false;
}

bool AddPlayer(const PlayerStructure& scratch) {
    int slot = 0;
    // The first unused slot is taken, so the indexes squads hold for other players stay true. Only
    // when there is none does the table grow by one, and slot, equal to the old count, is then the
    // new last place.
    while (slot < TableCounts.players && !IsUnusedPlayer(PlayerTable[slot])) {
        ++slot;
    }
    if (slot == TableCounts.players &&
        GrowPlayerTable(std::int16_t(TableCounts.players + 1)) == 0) {
        return false;
    }
    PlayerTable[slot] = scratch;
    ShowEditorNotice("New player added to database.");
    return true;
}

void UpdatePlayer(std::uint16_t index, const PlayerStructure& scratch) {
    CopyEditedFields(PlayerTable[index], scratch);
    for (int s = 0; s < TableCounts.squads; ++s) {
        SquadStructure& squad = SquadTable[s];
        // An empty name marks a squad slot that is not in use. The others keep display names of
        // their own, which would go on showing the old name unless rebuilt.
        if (squad.name[0] != 0 && HoldsPlayer(squad, index)) {
            RebuildSquadDisplayNames(squad);
        }
    }
    ShowEditorNotice("Player updated in database.");
}

void RemoveFromSquad(SquadStructure& squad, std::uint16_t player) {
    int count = std::min<int>(squad.playerCount, kSquadPlayerSlots);
    // The slot does not advance after a removal, because the next player has moved into it and may
    // be the same one again. Removing 7 from 4, 7, 9 moves 9 to slot 1, clears slot 2 and leaves a
    // count of 2.
    for (int slot = 0; slot < count;) {
        if (std::uint16_t(squad.players[slot]) != player) {
            ++slot;
            continue;
        }
        for (int next = slot; next + 1 < count; ++next) {
            squad.players[next] = squad.players[next + 1];
            // The display names move with their players, as the two arrays are matched by slot.
            std::memcpy(squad.displayNames[next], squad.displayNames[next + 1],
                        sizeof squad.displayNames[next]);
        }
        --count;
        squad.players[count] = 0;
        std::memset(squad.displayNames[count], 0, sizeof squad.displayNames[count]);
    }
    squad.playerCount = std::uint16_t(count);
}

void DeletePlayer(std::uint16_t index) {
    // The squads let go of the player before his record is reset, so none is left pointing at a
    // blank one.
    for (int s = 0; s < TableCounts.squads; ++s) {
        SquadStructure& squad = SquadTable[s];
        if (squad.name[0] != 0 && HoldsPlayer(squad, index)) {
            RemoveFromSquad(squad, index);
            RebuildSquadDisplayNames(squad);
        }
    }
    // The record is blanked in place rather than taken out of the table, since closing the gap
    // would shift the index of each later player.
    InitPlayerStructure(PlayerTable[index], index + 1);
    SetTextField(PlayerTable[index].surname, "");
    ShowEditorNotice("Player deleted from database.");
}

} // namespace

int RunEditPlayerBox(EditMode mode, std::uint16_t index) {
    // Filled when the fields are accepted and read afterwards by the add and update actions;
    // deleting leaves it empty and needs only the index.
    std::optional<PlayerStructure> accepted;
    const int result = RunEditorBox(
        "EditPlayerBox", [&](platform::WindowId box) { Fill(box, mode, index); },
        [&](platform::WindowId box) {
            if (mode == EditMode::Delete) {
                // A player is deleted as he is stored, whatever his fields would say; only one in
                // use is kept.
                if (IsPlayerInUse(index)) {
                    ShowEditorWarning(PlayerFullName(PlayerTable[index]) +
                                      " is playing in the current series or league and cannot "
                                      "be deleted.");
                    return kEditCancelled;
                }
                return kEditChanged;
            }
            accepted = ReadFields(box);
            if (!accepted) {
                return kEditCancelled;
            }
            // Only an edit has a stored record to compare with; the mode is tested first so that
            // adding never uses the index.
            const bool same =
                mode == EditMode::Edit && SameEditedFields(*accepted, PlayerTable[index]);
            return same ? kEditUnchanged : kEditChanged;
        },
        [](platform::WindowId box, const platform::Message& message) {
            // Commands from controls outside the radio groups pass through ApplyRadio without
            // effect.
            if (message.number == platform::kCommandMessage) {
                ApplyRadio(box, platform::CommandIdOf(message));
            }
        });
    return StoreEdit(
        mode, result, [&] { return AddPlayer(*accepted); }, [&] { UpdatePlayer(index, *accepted); },
        [&] { DeletePlayer(index); });
}

void RunPlayerDatabaseBox() {
    RunDatabaseBox("PlayerDatabaseBox", RunGetPlayerBox, RunEditPlayerBox);
}
