// The box in which a person picks a side's XI, its batting order being the order of ticking.
#include "shell/select_team_box.h"

#include <algorithm>
#include <string>

#include "competition/averages_grid.h"
#include "competition/averages_source.h"
#include "competition/batting_averages_box.h"
#include "competition/bowling_averages_box.h"
#include "data/options_record.h"
#include "data/series_record.h"
#include "data/state.h"
#include "data/text_field.h"
#include "engine/team_choice.h"
#include "engine/test_access.h"
#include "engine/text_format.h"
#include "engine/text_grid.h"
#include "platform/controls.h"
#include "platform/dialog_placement.h"
#include "platform/dialogs.h"
#include "platform/drawing.h"
#include "platform/windows.h"
#include "shell/last_test_side.h"
#include "shell/player_words.h"
#include "shell/team_box_rows.h"

namespace {

// Lets a person pick eleven players of one squad and stores them as that side's XI in the Test in
// play. RunSelectTeamBox resets the shared Choice and opens the dialog, whose messages then arrive
// at SelectTeamBoxProc. Ticks, the computer's pick and the last Test's side all end up as pick
// numbers in Choice.picks, from which the rows, the check boxes and the OK button are brought up
// to date. Once exactly eleven are picked, OK or a close turns those numbers into the batting
// order and ends the dialog.
constexpr int kFirstSlotBox = 100;
// The check boxes take ids 100 to 119, one per slot, right up to the first button at 120, so a
// larger count would need the buttons renumbered.
constexpr int kSlotBoxes = 20;
constexpr int kComputerSideButton = 120;
constexpr int kLastTestSideButton = 121;
constexpr int kSeriesBattingButton = 122;
constexpr int kSeriesBowlingButton = 123;
constexpr int kSquadBattingButton = 124;
constexpr int kSquadBowlingButton = 125;
constexpr int kOkButton = 150;
constexpr int kGridCells = 88;
// The headings are on row 1 and slot n is on row 3 + n; painting and check box placement share
// this sum, which keeps each box level with its player.
constexpr int kFirstSlotRow = 3;
constexpr int kXIPlayers = 11;

using platform::TextAlignment;

// The choice while the box is open: a pick number per squad slot (0 not picked, else the order
// of ticking) and how many are picked.
struct TeamChoice {
    int side = 0;
    int shownSlots = 0; // the squad slots with a row and a check box
    PickOrder picks;
    TextGrid grid;
};

// One instance serves the whole file, because the dialog procedure receives no context of its own.
// It holds only one open box at a time.
TeamChoice Choice;

const PlayerStructure& SlotPlayer(int slot) {
    return SquadSlotPlayer(Choice.side, slot);
}

// A player with any injuryTests left has his check box hidden and disabled, and is passed over
// both by a tick and by the last side's pick.
bool IsFit(int slot) {
    return SlotPlayer(slot).injuryTests == 0;
}

void PaintHeads(TeamRowPainter& painter) {
    painter.text(TextAlignment::Left, 5, 1, "Player");
    painter.text(TextAlignment::Centre, 30, 1, "Batting");
    painter.text(TextAlignment::Right, 40, 1, "Skill");
    painter.text(TextAlignment::Centre, 49, 1, "Bowling");
    painter.text(TextAlignment::Right, 59, 1, "Skill");
    painter.text(TextAlignment::Centre, 67, 1, "Morale");
    painter.text(TextAlignment::Centre, 81, 1, "Status");
}

// The status column depends on the pick number, so a row has to be painted again whenever its
// number changes. The row is cleared first, so that a shorter text leaves nothing of the old one
// behind.
void PaintSlotRow(TeamRowPainter& painter, int slot) {
    const PlayerStructure& player = SlotPlayer(slot);
    const int row = kFirstSlotRow + slot;
    painter.clear(row);
    painter.text(TextAlignment::Left, 5, row,
                 std::string(TextOfField(SideSquad(Choice.side).displayNames[slot])));
    painter.text(TextAlignment::Centre, 30, row, BattingClassWord(player.battingClass));
    painter.text(TextAlignment::Right, 40, row, Format("%d", int(player.battingSkill)));
    painter.text(TextAlignment::Centre, 49, row, SquadRowBowlingType(player.bowlingType));
    painter.text(TextAlignment::Right, 59, row, Format("%d", int(player.bowlingSkill)));
    painter.text(TextAlignment::Centre, 67, row, SquadRowMorale(player));
    painter.text(TextAlignment::Centre, 81, row, SquadRowStatus(player, Choice.picks.number[slot]));
}

// Draws one row at once, outside the paint message, so that a tick does not redraw the whole list.
void RepaintSlotRow(platform::WindowId box, int slot) {
    TeamRowPainter painter(box, Choice.grid, &ListFont());
    PaintSlotRow(painter, slot);
}

void PaintSelectTeamBox(platform::WindowId box) {
    TeamRowPainter painter(box, Choice.grid, &ListFont());
    PaintHeads(painter);
    for (int slot = 0; slot < Choice.shownSlots; ++slot) {
        PaintSlotRow(painter, slot);
    }
}

// Each row's check box stands at the row's height, vertically centred on it.
void PlaceSlotBoxes(platform::WindowId box) {
    // Runs over all twenty boxes, not just the shown slots, so that those beyond a smaller squad
    // are hidden too.
    for (int slot = 0; slot < kSlotBoxes; ++slot) {
        const platform::WindowId control = platform::ControlWindow(box, kFirstSlotBox + slot);
        platform::Rect rect = platform::WindowRectangle(control);
        const int height = rect.height();
        // Half the spare height goes above the box: with a line of 20 and a box of 14 it starts 3
        // below the top of the row.
        rect.top = Choice.grid.y(kFirstSlotRow + slot) + (Choice.grid.lineHeight - height) / 2;
        rect.bottom = rect.top + height;
        platform::MoveWindow(control, rect);
        const bool usable = slot < Choice.shownSlots && IsFit(slot);
        platform::ShowControl(box, kFirstSlotBox + slot, usable);
        platform::EnableControl(box, kFirstSlotBox + slot, usable);
    }
}

// The ticks follow the pick numbers; OK is enabled with exactly eleven picked.
void ShowPicks(platform::WindowId box) {
    for (int slot = 0; slot < Choice.shownSlots; ++slot) {
        platform::CheckControl(box, kFirstSlotBox + slot, Choice.picks.number[slot] != 0);
        RepaintSlotRow(box, slot);
    }
    platform::EnableControl(box, kOkButton, Choice.picks.count == kXIPlayers);
}

void EnableButtons(platform::WindowId box) {
    const SquadStructure& squad = SideSquad(Choice.side);
    const bool league = IsLeagueOfSeries();
    if (league) {
        platform::SetControlText(box, kSquadBattingButton, "League Batting Averages");
        platform::SetControlText(box, kSquadBowlingButton, "League Bowling Averages");
    }
    // Series averages need an earlier Test in the same series, so they stay disabled in the first
    // Test and in a one-off.
    const bool laterTest = Current.testIndex != 0 && !IsOneOffTest(CurrentSeries);
    platform::EnableControl(box, kSeriesBattingButton, laterTest);
    platform::EnableControl(box, kSeriesBowlingButton, laterTest);
    // In a league, a squad with a playing record must also have played league Tests, since its
    // buttons then show league averages.
    const bool squadPlayed =
        squad.results.played != 0 && (!league || LeagueTestsPlayed(Choice.side) != 0);
    platform::EnableControl(box, kSquadBattingButton, squadPlayed);
    platform::EnableControl(box, kSquadBowlingButton, squadPlayed);
    platform::EnableControl(box, kLastTestSideButton, LastTestSide(Choice.side).has_value());
}

void InitSelectTeamBox(platform::WindowId box) {
    // The grid must be laid out before PlaceSlotBoxes, which reads its row positions and line
    // height.
    Choice.grid = LayOutAveragesGrid(box, kGridCells);
    Choice.picks.clear();
    PlaceSlotBoxes(box);
    CentreDialog(box);
    platform::SetWindowText(box, "Select team for " +
                                     std::string(TextOfField(SideSquad(Choice.side).name)));
    platform::EnableControl(box, kOkButton, false);
    EnableButtons(box);
}

// A tick is taken back with the numbers above it closing up; only a fit player is ticked.
void ToggleSlot(platform::WindowId box, int slot) {
    if (slot >= Choice.shownSlots) {
        return;
    }
    if (Choice.picks.number[slot] != 0) {
        platform::CheckControl(box, kFirstSlotBox + slot, false);
        // Untick returns the slots whose numbers changed: taking back number 3 of 5 turns 4 and 5
        // into 3 and 4, and those rows need repainting.
        for (const int renumbered : Choice.picks.untick(slot, Choice.shownSlots)) {
            RepaintSlotRow(box, renumbered);
        }
    } else if (IsFit(slot)) {
        platform::CheckControl(box, kFirstSlotBox + slot, true);
        Choice.picks.tick(slot);
    }
    // Tested for equality, so a count on either side of eleven disables OK.
    platform::EnableControl(box, kOkButton, Choice.picks.count == kXIPlayers);
    RepaintSlotRow(box, slot);
}

// The computer's XI, which it has stored in the Test, numbered in its batting order.
void PickComputerSide(platform::WindowId box) {
    // Must come first, as numberXI reads the XI this call stores. The Test's XI is therefore
    // changed before OK is pressed.
    PickComputerTeam(Choice.side);
    Choice.picks.numberXI(Choice.side, Choice.shownSlots);
    ShowPicks(box);
}

// The last side's XI in its batting order, without the players injured since.
void PickLastTestSide(platform::WindowId box) {
    const auto last = LastTestSide(Choice.side);
    if (!last) {
        return;
    }
    Choice.picks.clear();
    for (const int slot : *last) {
        // Slots outside the shown list, repeats and injured men are skipped without leaving a gap:
        // if the third man is injured, the fourth gets number 3. OK then stays disabled until a
        // replacement is ticked.
        if (slot >= 0 && slot < Choice.shownSlots && Choice.picks.number[slot] == 0 &&
            IsFit(slot)) {
            Choice.picks.tick(slot);
        }
    }
    ShowPicks(box);
}

void ShowAverages(int button) {
    const bool batting = button == kSeriesBattingButton || button == kSquadBattingButton;
    const bool series = button == kSeriesBattingButton || button == kSeriesBowlingButton;
    // Series averages are looked up by side, 0 or 1, the others by the squad's own number in the
    // series.
    const auto subject = std::uint16_t(series ? Choice.side : CurrentSeries.squad[Choice.side]);
    const std::uint16_t kind = series               ? kSeriesAverages
                               : IsLeagueOfSeries() ? kLeagueAverages
                                                    : kCareerAverages;
    if (batting) {
        RunBattingAveragesBox(subject, kind);
    } else {
        RunBowlingAveragesBox(subject, kind);
    }
}

// The picks become the side's XI in pick order, which the team check completes; a league of
// series keeps it as the squad's last league XI.
void StorePickedXI(platform::WindowId box) {
    // Callers make sure that eleven are picked, so numbers 1 to 11 overwrite the side's whole XI.
    // Slot 7 with number 3, for example, goes to xi[2].
    for (int slot = 0; slot < Choice.shownSlots; ++slot) {
        const int number = Choice.picks.number[slot];
        if (number >= 1 && number <= kXIPlayers) {
            CurrentTest->xi[number - 1][Choice.side] = std::int16_t(slot);
        }
    }
    // Runs after the XI is filled and before it is kept for the league, so that the league copy is
    // the checked one. The second argument is 0 when the option for picking in batting order is
    // set, otherwise 1.
    CheckPickedTeam(Choice.side, (Options.gameBits & kPickTeamsInBattingOrder) != 0 ? 0 : 1);
    if (IsLeagueOfSeries()) {
        KeepLastLeagueXI(Choice.side);
    }
    platform::EndDialog(box, 1);
}

void HandleCommand(platform::WindowId box, int id) {
    if (id >= kFirstSlotBox && id < kFirstSlotBox + kSlotBoxes) {
        ToggleSlot(box, id - kFirstSlotBox);
        return;
    }
    switch (id) {
    case kComputerSideButton:
        PickComputerSide(box);
        break;
    case kLastTestSideButton:
        PickLastTestSide(box);
        break;
    case kSeriesBattingButton:
    case kSeriesBowlingButton:
    case kSquadBattingButton:
    case kSquadBowlingButton:
        ShowAverages(id);
        break;
    case kOkButton:
        if (Choice.picks.count == kXIPlayers) {
            StorePickedXI(box);
        }
        // Returns without moving the focus, since the dialog may just have been ended.
        return;
    default:
        return;
    }
    // Reached only after one of the pick or averages buttons; ticking a player leaves the focus
    // where it is.
    platform::FocusControl(box, kOkButton);
}

void SelectTeamBoxProc(platform::WindowId box, const platform::Message& message) {
    switch (message.number) {
    case platform::kInitDialogMessage:
        InitSelectTeamBox(box);
        break;
    case platform::kPaintMessage:
        PaintSelectTeamBox(box);
        break;
    case platform::kCommandMessage:
        // The low 16 bits hold the control's id; the high ones carry the notification code, which
        // is dropped.
        HandleCommand(box, int(message.wParam & 0xFFFF));
        break;
    case platform::kCloseMessage:
        // The Test cannot start without an XI: a close is an OK, and is refused until there
        // is one.
        if (Choice.picks.count == kXIPlayers) {
            StorePickedXI(box);
        }
        break;
    default:
        break;
    }
}

} // namespace

// Side and shownSlots must be set before the dialog runs, because its initialisation already uses
// them. The mask keeps side at 0 or 1, and squad players beyond the twentieth get no row and
// cannot be ticked.
void RunSelectTeamBox(int side) {
    Choice = TeamChoice{};
    Choice.side = side & 1;
    Choice.shownSlots = std::min<int>(SideSquad(Choice.side).playerCount, kSlotBoxes);
    platform::RunDialog("SelectTeamBox", SelectTeamBoxProc);
}
