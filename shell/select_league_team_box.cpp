// The box in which the orders a play-by-mail squad sent in are entered.
#include "shell/select_league_team_box.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "competition/averages_grid.h"
#include "data/league_record.h"
#include "data/none.h"
#include "data/state.h"
#include "data/text_field.h"
#include "engine/team_choice.h"
#include "engine/test_access.h"
#include "engine/text_format.h"
#include "engine/text_grid.h"
#include "platform/controls.h"
#include "platform/dialog_placement.h"
#include "platform/dialog_template.h"
#include "platform/dialogs.h"
#include "platform/drawing.h"
#include "platform/message_box.h"
#include "platform/windows.h"
#include "shell/aggression_bar.h"
#include "shell/player_words.h"
#include "shell/team_box_rows.h"

namespace {

// Lets the user enter a side's eleven, aggressions, opening bowlers and keeper, and stores them in
// CurrentTest. RunSelectLeagueTeamBox resets the shared Choice and opens the box; ticks, scroll
// bars and the two ready-made selections change Choice, then bring the controls and painted rows
// into line with it. The bowler and keeper numbers live only in their edits until OK.
// StoreEnteredTeam checks them, writes the orders into the Test, runs CheckPickedTeam and ends the
// box.
constexpr int kFirstSlotBox = 100;
// One check box and two bars exist for each of these rows, with ids counted up from the first of
// their kind: slot 3 has check box 103 and bars 203 and 303.
constexpr int kSlotBoxes = 20;
constexpr int kComputerSideButton = 120;
constexpr int kLastTestSideButton = 121;
constexpr int kFirstBattingBar = 200;
constexpr int kTeamBattingBar = 220;
constexpr int kFirstBowlingBar = 300;
constexpr int kTeamBowlingBar = 320;
constexpr int kFirstBowlerEdit = 400;
constexpr int kSecondBowlerEdit = 401;
constexpr int kKeeperEdit = 402;
constexpr int kOkButton = 150;
constexpr int kFirstLabel = 410;
constexpr int kGridCells = 88;
constexpr int kFirstSlotRow = 3;
// The slots fill rows 3 to 22, which leaves row 23 empty above the team's row.
constexpr int kTeamRow = 24;
constexpr int kXIPlayers = 11;
constexpr int kStartingAggression = 5;
// Where each slot's batting and bowling bars stand, in cells of the grid.
constexpr int kBattingBarCell = 29;
constexpr int kBowlingBarCell = 48;
constexpr int kBarCells = 9;
// The top of the row of buttons and edits in the template, in dialog units.
constexpr int kBottomRowTop = 262;

using platform::TextAlignment;

// The buttons and edits below the rows.
constexpr int kBottomControls[] = {kComputerSideButton, kLastTestSideButton, kFirstBowlerEdit,
                                   kSecondBowlerEdit,   kKeeperEdit,         kOkButton,
                                   kFirstLabel,         kFirstLabel + 1,     kFirstLabel + 2};

// The orders while the box is open: a pick number per squad slot (0 not picked, else the order
// of ticking), each slot's two aggressions and the team's.
struct LeagueTeamChoice {
    int side = 0;
    int shownSlots = 0;
    PickOrder picks;
    int battingAggression[kSquadPlayerSlots] = {};
    int bowlingAggression[kSquadPlayerSlots] = {};
    int teamBatting = kStartingAggression;
    int teamBowling = kStartingAggression;
    TextGrid grid;
};

// Lives outside the box procedure so that the values last from one message to the next. Only one
// such box can be open at a time, as each run starts by overwriting it.
LeagueTeamChoice Choice;

const PlayerStructure& SlotPlayer(int slot) {
    return SquadSlotPlayer(Choice.side, slot);
}

bool IsFit(int slot) {
    // injuryTests of 0 means fit; any other value keeps the player from being ticked or taken over
    // from an earlier side.
    return SlotPlayer(slot).injuryTests == 0;
}

bool HasEleven() {
    // The test is for exactly eleven: a twelfth tick is accepted but makes this false again, which
    // disables OK until one is taken back.
    return Choice.picks.count == kXIPlayers;
}

std::string AggressionText(int value, bool shown) {
    // The blank is as many characters as the "%3d" number. A player who is not picked still has a
    // value in Choice; it is just not shown.
    return shown ? Format("%3d", value) : std::string("   ");
}

void PaintHeads(TeamRowPainter& painter) {
    painter.text(TextAlignment::Left, 5, 1, "Player");
    painter.text(TextAlignment::Centre, 31, 1, "Batting");
    painter.text(TextAlignment::Centre, 50, 1, "Bowling");
    painter.text(TextAlignment::Centre, 67, 1, "Morale");
    painter.text(TextAlignment::Centre, 81, 1, "Status");
    painter.text(TextAlignment::Left, 23, 2, "Skill");
    painter.text(TextAlignment::Left, 42, 2, "Skill");
    painter.text(TextAlignment::Left, 29, 2, "Aggression");
    painter.text(TextAlignment::Left, 48, 2, "Aggression");
}

void PaintSlotRow(TeamRowPainter& painter, int slot) {
    const PlayerStructure& player = SlotPlayer(slot);
    const int row = kFirstSlotRow + slot;
    const bool picked = Choice.picks.number[slot] != 0;
    // The row is cleared first because it is also repainted on its own, when an aggression or
    // status may have become shorter or blank.
    painter.clear(row);
    painter.text(TextAlignment::Left, 5, row,
                 std::string(TextOfField(SideSquad(Choice.side).displayNames[slot])));
    painter.text(TextAlignment::Right, 27, row, Format("%d", int(player.battingSkill)));
    painter.text(TextAlignment::Right, 42, row,
                 AggressionText(Choice.battingAggression[slot], picked));
    painter.text(TextAlignment::Right, 46, row, Format("%d", int(player.bowlingSkill)));
    painter.text(TextAlignment::Right, 61, row,
                 AggressionText(Choice.bowlingAggression[slot], picked));
    painter.text(TextAlignment::Centre, 68, row, SquadRowMorale(player));
    painter.text(TextAlignment::Centre, 82, row, SquadRowStatus(player, Choice.picks.number[slot]));
}

void PaintTeamRow(TeamRowPainter& painter) {
    painter.clear(kTeamRow);
    painter.text(TextAlignment::Left, 22, kTeamRow, "Team");
    painter.text(TextAlignment::Right, 42, kTeamRow,
                 AggressionText(Choice.teamBatting, HasEleven()));
    painter.text(TextAlignment::Right, 61, kTeamRow,
                 AggressionText(Choice.teamBowling, HasEleven()));
}

void RepaintSlotRow(platform::WindowId box, int slot) {
    // Paints straight into the box with a painter of its own, outside a paint message, so a change
    // shows at once. The grid must have been laid out before.
    TeamRowPainter painter(box, Choice.grid, &ListFont());
    PaintSlotRow(painter, slot);
}

void RepaintTeamRow(platform::WindowId box) {
    TeamRowPainter painter(box, Choice.grid, &ListFont());
    PaintTeamRow(painter);
}

void PaintSelectLeagueTeamBox(platform::WindowId box) {
    TeamRowPainter painter(box, Choice.grid, &ListFont());
    PaintHeads(painter);
    for (int slot = 0; slot < Choice.shownSlots; ++slot) {
        PaintSlotRow(painter, slot);
    }
    PaintTeamRow(painter);
}

// A control stands on a painted row of the grid, vertically centred on it.
void PlaceOnRow(platform::WindowId box, int id, int row, int firstCell, int cells) {
    const platform::WindowId control = platform::ControlWindow(box, id);
    platform::Rect rect = platform::WindowRectangle(control);
    // A control taller than a line is cut to the line's height so that it cannot reach into the
    // next row; a lower one keeps its height and is centred. With 16-pixel lines, a height of 10
    // starts 3 pixels down.
    const int height = std::min(rect.height(), Choice.grid.lineHeight);
    rect.top = Choice.grid.y(row) + (Choice.grid.lineHeight - height) / 2;
    rect.bottom = rect.top + height;
    // With cells at 0 the control keeps the left edge and width of the template, which is how the
    // check boxes are placed.
    if (cells > 0) {
        rect.left = Choice.grid.x(firstCell);
        rect.right = Choice.grid.x(firstCell + cells);
    }
    platform::MoveWindow(control, rect);
}

void ShowUsable(platform::WindowId box, int id, bool usable) {
    platform::ShowControl(box, id, usable);
    platform::EnableControl(box, id, usable);
}

void SetBar(platform::WindowId box, int id, int value) {
    platform::SetScrollRange(box, id, 0, kMostAggressive);
    platform::SetScrollPosition(box, id, value);
}

// Each row's check box and two bars stand on it; an injured player's and those of rows past the
// squad are hidden. The bars are usable only for a picked player.
void PlaceSlotControls(platform::WindowId box) {
    for (int slot = 0; slot < kSlotBoxes; ++slot) {
        const int row = kFirstSlotRow + slot;
        PlaceOnRow(box, kFirstSlotBox + slot, row, 0, 0);
        PlaceOnRow(box, kFirstBattingBar + slot, row, kBattingBarCell, kBarCells);
        PlaceOnRow(box, kFirstBowlingBar + slot, row, kBowlingBarCell, kBarCells);
        // The slot count is tested before the fitness, so no player is looked up for a row past
        // the squad.
        const bool usable = slot < Choice.shownSlots && IsFit(slot);
        ShowUsable(box, kFirstSlotBox + slot, usable);
        for (const int bar : {kFirstBattingBar + slot, kFirstBowlingBar + slot}) {
            platform::ShowControl(box, bar, usable);
            // Bars start disabled even for fit players, since nobody is picked yet; ToggleSlot or
            // ShowChoice enables them with the tick.
            platform::EnableControl(box, bar, false);
            SetBar(box, bar, kStartingAggression);
        }
    }
    PlaceOnRow(box, kTeamBattingBar, kTeamRow, kBattingBarCell, kBarCells);
    PlaceOnRow(box, kTeamBowlingBar, kTeamRow, kBowlingBarCell, kBarCells);
    for (const int bar : {kTeamBattingBar, kTeamBowlingBar}) {
        platform::EnableControl(box, bar, false);
        SetBar(box, bar, kStartingAggression);
    }
}

// OK, the team bars and the bowler and keeper edits are usable with exactly eleven picked.
void EnableTeamControls(platform::WindowId box) {
    for (const int id : {kOkButton, kTeamBattingBar, kTeamBowlingBar, kFirstBowlerEdit,
                         kSecondBowlerEdit, kKeeperEdit}) {
        platform::EnableControl(box, id, HasEleven());
    }
    // The team's aggressions are shown only with eleven picked, so the row is painted again
    // whenever that may have changed.
    RepaintTeamRow(box);
}

// The ticks, bars and rows follow the choice.
void ShowChoice(platform::WindowId box) {
    // Called after a whole selection has been replaced. Rows past shownSlots are hidden and need
    // no update.
    for (int slot = 0; slot < Choice.shownSlots; ++slot) {
        const bool picked = Choice.picks.number[slot] != 0;
        platform::CheckControl(box, kFirstSlotBox + slot, picked);
        platform::EnableControl(box, kFirstBattingBar + slot, picked);
        platform::EnableControl(box, kFirstBowlingBar + slot, picked);
        platform::SetScrollPosition(box, kFirstBattingBar + slot, Choice.battingAggression[slot]);
        platform::SetScrollPosition(box, kFirstBowlingBar + slot, Choice.bowlingAggression[slot]);
        RepaintSlotRow(box, slot);
    }
    platform::SetScrollPosition(box, kTeamBattingBar, Choice.teamBatting);
    platform::SetScrollPosition(box, kTeamBowlingBar, Choice.teamBowling);
    EnableTeamControls(box);
}

// Covers all the slots, picked or not, so that a player ticked later starts from the middle value
// too.
void ResetAggressions() {
    std::fill(std::begin(Choice.battingAggression), std::end(Choice.battingAggression),
              kStartingAggression);
    std::fill(std::begin(Choice.bowlingAggression), std::end(Choice.bowlingAggression),
              kStartingAggression);
    Choice.teamBatting = kStartingAggression;
    Choice.teamBowling = kStartingAggression;
}

// A number of the bowler and keeper edits: an XI position shown as its batting number, or
// nothing for a position outside the XI.
void ShowBattingNumber(platform::WindowId box, int id, int position) {
    // Positions count from 0 and batting numbers from 1: position 0 shows as 1 and position 10 as
    // 11.
    if (position >= 0 && position < kXIPlayers) {
        platform::SetUnsignedNumber(box, id, std::uint32_t(position + 1));
    } else {
        platform::SetControlText(box, id, "");
    }
}

// The last Test was played in the first round, so the button waits for the second.
bool IsLastTestSideOffered() {
    return Current.testIndex != 0 || CurrentLeague.round > 0;
}

// The rows take the height their font needs; the buttons and edits stand below the team row,
// and the box ends below them.
void LayOutBox(platform::WindowId box) {
    // The grid has to come first, as the row positions here, in PlaceSlotControls and in all the
    // painting depend on it.
    Choice.grid = LayOutAveragesGrid(box, kGridCells);
    const int top = Choice.grid.y(kTeamRow + 1) + Choice.grid.lineHeight / 2;
    int bottom = top;
    for (const int id : kBottomControls) {
        const platform::WindowId control = platform::ControlWindow(box, id);
        platform::Rect rect = platform::WindowRectangle(control);
        const int height = rect.height();
        // Each control keeps its distance from the template's bottom row, so labels and edits stay
        // aligned with each other: one that stood 4 pixels below that row stands 4 pixels below
        // the new top.
        const int offset = rect.top - platform::DialogUnitsToPixelsY(kBottomRowTop);
        rect.top = top + offset;
        rect.bottom = rect.top + height;
        platform::MoveWindow(control, rect);
        // The lowest edge reached by these controls decides how far down the box extends.
        bottom = std::max(bottom, rect.bottom);
    }
    platform::Rect face = platform::WindowRectangle(box);
    face.bottom = face.top + bottom + Choice.grid.lineHeight / 2;
    platform::MoveWindow(box, face);
}

void InitSelectLeagueTeamBox(platform::WindowId box) {
    // Layout goes before PlaceSlotControls, which needs the grid, and before CentreDialog, which
    // has to centre the final size.
    LayOutBox(box);
    Choice.picks.clear();
    ResetAggressions();
    PlaceSlotControls(box);
    CentreDialog(box);
    platform::SetWindowText(box, "Select team for " +
                                     std::string(TextOfField(SideSquad(Choice.side).name)));
    // With no picks yet, this disables OK, the team bars and the three edits, and paints the
    // team's row without figures.
    EnableTeamControls(box);
    platform::EnableControl(box, kLastTestSideButton, IsLastTestSideOffered());
}

// A tick is taken back with the numbers above it closing up; only a fit player is ticked.
void ToggleSlot(platform::WindowId box, int slot) {
    if (slot >= Choice.shownSlots) {
        return;
    }
    if (Choice.picks.number[slot] != 0) {
        // Taking back pick 2 of 1, 2 and 3 turns 3 into 2, so the rows that were renumbered are
        // painted again to show their new status.
        for (const int renumbered : Choice.picks.untick(slot, Choice.shownSlots)) {
            RepaintSlotRow(box, renumbered);
        }
    } else if (IsFit(slot)) {
        Choice.picks.tick(slot);
    }
    // Read again after the change, so the check box shows what Choice holds and not what the click
    // did to it: a refused tick comes off again.
    const bool picked = Choice.picks.number[slot] != 0;
    platform::CheckControl(box, kFirstSlotBox + slot, picked);
    platform::EnableControl(box, kFirstBattingBar + slot, picked);
    platform::EnableControl(box, kFirstBowlingBar + slot, picked);
    EnableTeamControls(box);
    RepaintSlotRow(box, slot);
}

void ScrollBar(platform::WindowId box, const platform::Message& message) {
    // The message carries the id of the bar in lParam, and the id ranges below turn it into a team
    // value or a slot.
    const int bar = message.lParam;
    int* value = nullptr;
    int slot = -1;
    if (bar == kTeamBattingBar) {
        value = &Choice.teamBatting;
    } else if (bar == kTeamBowlingBar) {
        value = &Choice.teamBowling;
    } else if (bar >= kFirstBattingBar && bar < kFirstBattingBar + kSlotBoxes) {
        slot = bar - kFirstBattingBar;
        value = &Choice.battingAggression[slot];
    } else if (bar >= kFirstBowlingBar && bar < kFirstBowlingBar + kSlotBoxes) {
        slot = bar - kFirstBowlingBar;
        value = &Choice.bowlingAggression[slot];
    }
    // A scroll from an unknown bar or a disabled one is ignored, so an aggression changes only for
    // a picked player, or for the team once eleven are chosen.
    if (value == nullptr || !platform::IsControlEnabled(box, bar)) {
        return;
    }
    *value = AggressionAfterScroll(*value, platform::ScrollRequestOf(message),
                                   platform::ScrollPositionOf(message));
    // The bar is set from the stored value, so the thumb and the painted number agree.
    platform::SetScrollPosition(box, bar, *value);
    if (slot >= 0) {
        RepaintSlotRow(box, slot);
    } else {
        RepaintTeamRow(box);
    }
    platform::FocusControl(box, kOkButton);
}

// The XI position of a squad slot in the side's XI of the Test in play; -1 when not in it.
int PositionOfSlot(int slot) {
    for (int position = 0; position < kXIPlayers; ++position) {
        if (CurrentTest->xi[position][Choice.side] == slot) {
            return position;
        }
    }
    return -1;
}

// The computer's XI, which it has stored in the Test, numbered in its batting order, with its
// two opening bowlers and keeper.
void PickComputerSide(platform::WindowId box) {
    const int side = Choice.side;
    // This writes to the Test and to Current straight away, before OK. The lines below only read
    // the result back into Choice and the edits.
    PickComputerTeam(side);
    ResetAggressions();
    // Numbering must follow the computer's choice, as it reads the XI just stored, and must
    // precede ShowChoice, which shows the numbers.
    Choice.picks.numberXI(side, Choice.shownSlots);
    ShowChoice(box);
    ShowBattingNumber(box, kFirstBowlerEdit, Current.bowlerList[0][side]);
    ShowBattingNumber(box, kSecondBowlerEdit, Current.bowlerList[1][side]);
    // The keeper is stored here as a squad slot, while the edit takes a batting number: slot 14 at
    // XI position 6 is shown as 7. The bowlers are XI positions already.
    ShowBattingNumber(box, kKeeperEdit, PositionOfSlot(CurrentTest->keeper[side]));
}

// The squad's first Test of last round's fixture, and its side in it.
struct LastLeagueTest {
    const TestStructure* test;
    int side;
};

std::optional<LastLeagueTest> FindLastLeagueTest() {
    const int slot = LeagueSlotOfSide(Choice.side);
    const int round = CurrentLeague.round - 1;
    // In the first round the previous one would be -1, so nothing is found. The same goes for a
    // side without a league slot or when no series grid exists.
    if (slot < 0 || round < 0 || round >= kLeagueRounds || LeagueSeriesGrid == nullptr) {
        return std::nullopt;
    }
    for (const LeagueFixture& fixture : CurrentLeague.fixtures[round]) {
        // A fixture with a slot outside the league is skipped before its numbers can be used to
        // index the series grid.
        if (fixture.homeSlot >= kMaxLeagueSquads || fixture.awaySlot >= kMaxLeagueSquads) {
            continue;
        }
        if (fixture.homeSlot == slot || fixture.awaySlot == slot) {
            const SeriesStructure& series =
                LeagueSeriesGrid[LeagueGridIndex(fixture.homeSlot, fixture.awaySlot)];
            // The home squad is side 0 of the series and the away squad side 1, whichever side it
            // has in the Test now being prepared.
            return LastLeagueTest{&series.tests[0], fixture.homeSlot == slot ? 0 : 1};
        }
    }
    return std::nullopt;
}

int Clamped(int value) {
    return std::clamp(value, 0, kMostAggressive);
}

// Last round's orders again, without the players injured since.
void PickLastTestSide(platform::WindowId box) {
    const std::optional<LastLeagueTest> last = FindLastLeagueTest();
    // With no earlier Test to copy, the present choice stays as it was.
    if (!last) {
        return;
    }
    const TestStructure& test = *last->test;
    const int side = last->side;
    Choice.picks.clear();
    for (int place = 0; place < kXIPlayers; ++place) {
        const int slot = test.xi[place][side];
        // Empty places, slots past the rows shown, repeated players and injured ones are passed
        // over; the tests on the slot's range come first because the later ones use it as an
        // index.
        if (slot < 0 || slot >= Choice.shownSlots || Choice.picks.number[slot] != 0 ||
            !IsFit(slot)) {
            continue;
        }
        Choice.battingAggression[slot] = Clamped(test.enteredBattingAggression[place][side]);
        Choice.bowlingAggression[slot] = Clamped(test.enteredBowlingAggression[place][side]);
        // Ticking in the old batting order keeps that order. A player left out closes the gap:
        // without the man at 3, the old number 4 becomes 3.
        Choice.picks.tick(slot);
    }
    Choice.teamBatting = Clamped(test.teamBattingAggression[side]);
    Choice.teamBowling = Clamped(test.teamBowlingAggression[side]);
    ShowChoice(box);
    // The old bowlers are XI positions, which still mean the same men only if nobody was left out.
    // With fewer than eleven the numbers have shifted, so the edits are not filled.
    if (HasEleven()) {
        ShowBattingNumber(box, kFirstBowlerEdit, test.firstOpeningBowler[side]);
        ShowBattingNumber(box, kSecondBowlerEdit, test.secondOpeningBowler[side]);
        const int keeper = test.keeper[side];
        // The keeper is a squad slot here, so his new pick number is looked up. If he was not
        // picked, 0 - 1 gives -1 and the edit is emptied.
        ShowBattingNumber(box, kKeeperEdit,
                          keeper < kSquadPlayerSlots ? Choice.picks.number[keeper] - 1 : -1);
    }
}

// The batting number an edit holds, 0 for none.
int EnteredNumber(platform::WindowId box, int id) {
    const platform::NumberEntry entry = platform::ReadUnsignedNumber(box, id);
    if (entry.status != platform::NumberEntry::Status::Number) {
        return 0;
    }
    // A number outside 1 to 11 comes back as -1, so that the caller can tell an invalid entry from
    // a missing one.
    return entry.value >= 1 && entry.value <= 11 ? int(entry.value) : -1;
}

// The first problem of the bowlers and keeper, in the order the user is told of them.
std::optional<std::string> ProblemOfEntries(int first, int second, int keeper) {
    // Missing and invalid numbers are ruled out before any are compared, so two empty edits are
    // reported as missing and not as the same bowler twice.
    if (first == 0) {
        return "No Opening Bowler selected.";
    }
    if (first < 0) {
        return "Invalid Opening Bowler selected.";
    }
    if (second == 0) {
        return "No second Opening Bowler selected.";
    }
    if (second < 0) {
        return "Invalid second Opening Bowler selected.";
    }
    if (first == second) {
        return "Same Opening Bowler selected twice.";
    }
    if (keeper == 0) {
        return "No Wicket Keeper selected.";
    }
    if (keeper < 0) {
        return "Invalid Wicket Keeper selected.";
    }
    if (keeper == first || keeper == second) {
        return "Wicket Keeper already selected as an Opening Bowler.";
    }
    return std::nullopt;
}

// The orders become the side's in the Test, which the team check completes with its keeper and
// bowler list; a problem with the bowlers or keeper keeps the box open.
void StoreEnteredTeam(platform::WindowId box) {
    // Closing the box also comes here, so the count is checked again although OK is disabled
    // without eleven.
    if (!HasEleven()) {
        return;
    }
    const int first = EnteredNumber(box, kFirstBowlerEdit);
    const int second = EnteredNumber(box, kSecondBowlerEdit);
    const int keeper = EnteredNumber(box, kKeeperEdit);
    // All the entries are checked before anything is written, so a refused OK leaves the Test
    // unchanged by this method.
    if (const std::optional<std::string> problem = ProblemOfEntries(first, second, keeper)) {
        platform::ShowMessageBox(*problem, "Quillmont - Error", platform::MessageButtons::Ok,
                                 platform::MessageIcon::Warning);
        return;
    }
    const int side = Choice.side;
    TestStructure& test = *CurrentTest;
    for (int slot = 0; slot < Choice.shownSlots; ++slot) {
        const int number = Choice.picks.number[slot];
        if (number >= 1 && number <= kXIPlayers) {
            // The pick number gives the batting place: slot 13 ticked fourth goes to xi[3]. With
            // eleven picks numbered 1 to 11, each place is filled once, and the aggressions go to
            // the same place.
            test.xi[number - 1][side] = std::int16_t(slot);
            test.enteredBattingAggression[number - 1][side] =
                std::uint16_t(Choice.battingAggression[slot]);
            test.enteredBowlingAggression[number - 1][side] =
                std::uint16_t(Choice.bowlingAggression[slot]);
        }
    }
    test.teamBattingAggression[side] = std::uint16_t(Choice.teamBatting);
    test.teamBowlingAggression[side] = std::uint16_t(Choice.teamBowling);
    // The edits count from 1 and the Test from 0, so batting number 9 is stored as 8.
    test.firstOpeningBowler[side] = std::uint16_t(first - 1);
    test.secondOpeningBowler[side] = std::uint16_t(second - 1);
    test.keeper[side] = std::uint16_t(keeper - 1);
    // Runs after all the orders are stored, since it works on the side as it stands in the Test,
    // and before the box ends.
    CheckPickedTeam(side, 0);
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
    case kOkButton:
        StoreEnteredTeam(box);
        // Returns without moving the focus, because the box may just have been ended.
        return;
    default:
        return;
    }
    // After either ready-made selection the focus goes to OK, which is usable if eleven were
    // found.
    platform::FocusControl(box, kOkButton);
}

void SelectLeagueTeamBoxProc(platform::WindowId box, const platform::Message& message) {
    switch (message.number) {
    case platform::kInitDialogMessage:
        InitSelectLeagueTeamBox(box);
        break;
    case platform::kPaintMessage:
        PaintSelectLeagueTeamBox(box);
        break;
    case platform::kCommandMessage:
        // The low 16 bits of wParam hold the id of the control; the rest is dropped.
        HandleCommand(box, int(message.wParam & 0xFFFF));
        break;
    case platform::kHorizontalScrollMessage:
        ScrollBar(box, message);
        break;
    case platform::kCloseMessage:
        // The Test cannot start without the orders: a close is an OK, refused until there are
        // eleven.
        StoreEnteredTeam(box);
        break;
    default:
        break;
    }
}

} // namespace

void RunSelectLeagueTeamBox(int side) {
    // Starting from a fresh value clears the picks, aggressions and grid left from the side
    // entered before.
    Choice = LeagueTeamChoice{};
    Choice.side = side & 1;
    // The cap matches the number of check boxes, so a larger squad shows only its first 20 slots
    // and those after them cannot be picked here.
    Choice.shownSlots = std::min<int>(SideSquad(Choice.side).playerCount, kSlotBoxes);
    platform::RunDialog("SelectLeagueTeamBox", SelectLeagueTeamBoxProc);
}
