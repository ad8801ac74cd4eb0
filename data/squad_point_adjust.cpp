// The Adjust Squad Points box.
#include "data/squad_point_adjust.h"

#include <algorithm>
#include <array>
#include <vector>

#include "competition/averages_grid.h"
#include "data/database_file.h"
#include "data/editor_modes.h"
#include "data/squad_editor.h"
#include "data/state.h"
#include "data/text_field.h"
#include "platform/controls.h"
#include "platform/dialog_placement.h"
#include "platform/dialogs.h"
#include "platform/windows.h"
#include "reports/formatted.h"

namespace {

// Shows the skills of a squad's players as rows of three scroll bars and writes the moved ones
// back to the player table. RunSquadPointAdjustBox turns the squad's slots into rows of an
// AdjustBox, which the dialog's messages then share. LayOut has to come first, since painting uses
// the grid and font it stores. Scroll changes only the rows' values; the table is untouched until
// OK calls Apply, and the database is saved after the dialog has ended.
constexpr int kOkButton = 150;
constexpr int kCells = 88;
constexpr int kButtonRoom = 40;
// The column numbers index the rows' arrays and the three layout arrays below, and Scroll works
// them out again from a bar's id, so their order has to agree everywhere.
constexpr int kBatting = 0;
constexpr int kBowling = 1;
constexpr int kFielding = 2;
// The first bar id of each column; row i's bar adds i.
constexpr int kFirstBar[] = {100, 200, 300};
// Where each column's value ends and its change and bar start, in cells.
constexpr int kValueEnd[] = {21, 42, 63};
constexpr int kChangeAt[] = {35, 56, 77};

// One player of the box: his stored and shown values and the range of each column.
struct AdjustedPlayer {
    // The place in the squad, needed for the display name. It can differ from the row number,
    // because slots that name no counted player get no row.
    int slot;
    std::uint16_t index;
    bool keeper;
    // The table's figures on the scale of the box, with fielding already multiplied by 3. Change
    // and Apply compare against these.
    std::array<int, 3> stored;
    std::array<int, 3> value;
    std::array<int, 3> minimum;
    std::array<int, 3> maximum;
};

// A fielder's skill is kept in steps of 3, a keeper's keeping skill in steps of 1.
int FieldingValue(const AdjustedPlayer& player, int value) {
    // Clamping comes first, then rounding down: a fielder's 26 becomes 26 - 2 = 24. His limits 0
    // and 27 are multiples of 3, so rounding can't leave the range.
    value = std::clamp(value, player.minimum[kFielding], player.maximum[kFielding]);
    return player.keeper ? value : value - value % 3;
}

// A keeper's bowlingSkill holds his keeping skill, so it is shown in the fielding column and his
// bowling counts as 0.
AdjustedPlayer PlayerRow(int slot, std::uint16_t index) {
    const PlayerStructure& stored = PlayerTable[index];
    // The last two lists are the lowest and highest batting, bowling and fielding values of a
    // player who is not a keeper. The 27 stands for a stored fielding skill of 9.
    AdjustedPlayer player{
        slot,      index,        stored.bowlingType == -1 || stored.fieldingType == 16, {}, {},
        {1, 0, 0}, {100, 70, 27}};
    player.stored[kBatting] = stored.battingSkill;
    player.stored[kBowling] = player.keeper ? 0 : stored.bowlingSkill;
    player.stored[kFielding] = player.keeper ? stored.bowlingSkill : stored.fieldingSkill * 3;
    if (player.keeper) {
        player.minimum[kFielding] = 1;
        player.maximum[kFielding] = 50;
    }
    player.value = player.stored;
    // Only the shown value is fitted to the range. A keeper stored with 60 opens at 50 with a
    // change of -10, and OK writes the 50 even if no bar was moved.
    player.value[kFielding] = FieldingValue(player, player.stored[kFielding]);
    return player;
}

// Holds the squad by reference, so the squad must outlive the dialog.
struct AdjustBox {
    const SquadStructure& squad;
    std::vector<AdjustedPlayer> players;
    FittedList list;
};

// The change since the box opened, with its sign, such as [+4] for 54 against a stored 50. The
// blanks at the end cover a longer text drawn there before, as Scroll repaints without clearing.
std::string Change(const AdjustedPlayer& player, int column) {
    const int change = player.value[std::size_t(column)] - player.stored[std::size_t(column)];
    if (change == 0 || (player.keeper && column == kBowling)) {
        return "[-]    ";
    }
    return Formatted("[%+d]   ", change);
}

void PaintRow(platform::WindowId box, const AdjustBox& state, int row) {
    AveragesPainter painter(box, state.list.grid, state.list.font);
    const AdjustedPlayer& player = state.players[std::size_t(row)];
    const int line = 3 + row;
    painter.left(TextOfField(state.squad.displayNames[player.slot]), 1, line);
    int total = 0;
    for (int column = 0; column < 3; ++column) {
        painter.right(Formatted("  %d", player.value[std::size_t(column)]), kValueEnd[column],
                      line);
        painter.left(Change(player, column), kChangeAt[column], line);
        total += player.value[std::size_t(column)];
    }
    painter.left(Formatted("= %d   ", total), 82, line);
}

void PaintTotals(platform::WindowId box, const AdjustBox& state) {
    AveragesPainter painter(box, state.list.grid, state.list.font);
    const int line = int(state.players.size()) + 4;
    painter.left("Team", 1, line);
    painter.left("Total", 1, line + 1);
    int all = 0;
    for (int column = 0; column < 3; ++column) {
        int sum = 0;
        for (const AdjustedPlayer& player : state.players) {
            sum += player.value[std::size_t(column)];
        }
        painter.right(Formatted("  %d", sum), kValueEnd[column], line);
        all += sum;
    }
    painter.right(Formatted("  %d", all), kValueEnd[kBatting], line + 1);
}

void Paint(platform::WindowId box, const AdjustBox& state) {
    AveragesPainter painter(box, state.list.grid, state.list.font);
    painter.left("Player", 1, 1);
    painter.centre("Batting", 25, 1);
    painter.centre("Bowling", 46, 1);
    painter.centre("Fielding", 67, 1);
    for (int row = 0; row < int(state.players.size()); ++row) {
        PaintRow(box, state, row);
    }
    PaintTotals(box, state);
}

// Sizes the box to its rows and puts a bar for each column of each row between the value and
// its change.
void LayOut(platform::WindowId box, AdjustBox& state) {
    const int rows = int(state.players.size());
    // The heads, the players' rows, the team's and the total lines and a line under them.
    state.list = FitListToRows(box, kCells, rows + 6, kButtonRoom, {kOkButton});
    const TextGrid& grid = state.list.grid;
    for (int row = 0; row < rows; ++row) {
        const AdjustedPlayer& player = state.players[std::size_t(row)];
        const int top = grid.y(3 + row) + 1;
        for (int column = 0; column < 3; ++column) {
            platform::ControlSpec bar;
            bar.kind = platform::ControlKind::HorizontalScrollBar;
            // With at most 20 rows the ids run from 100 to 119, 200 to 219 and 300 to 319, clear
            // of each other and of the OK button's 150.
            bar.id = kFirstBar[column] + row;
            bar.rect = {grid.x(kValueEnd[column] + 1), top, grid.x(kChangeAt[column] - 1),
                        top + grid.lineHeight - 2};
            // A keeper still gets a bowling bar, but a disabled one.
            bar.enabled = !(player.keeper && column == kBowling);
            platform::CreateControl(box, bar);
            platform::SetScrollRange(box, bar.id, player.minimum[std::size_t(column)],
                                     player.maximum[std::size_t(column)]);
            platform::SetScrollPosition(box, bar.id, player.value[std::size_t(column)]);
        }
    }
}

void Scroll(platform::WindowId box, AdjustBox& state, const platform::Message& message) {
    const int id = message.lParam;
    // Reverses the numbering of LayOut: id 205 is column 1, row 5. Ids outside the three columns
    // or past the last row are dropped below before they can index anything.
    const int column = id / 100 - 1;
    const int row = id % 100;
    if (column < 0 || column > 2 || row >= int(state.players.size())) {
        return;
    }
    AdjustedPlayer& player = state.players[std::size_t(row)];
    if (player.keeper && column == kBowling) {
        return;
    }
    const std::optional<int> moved =
        ScrolledValue(message, player.value[std::size_t(column)], column == kFielding ? 3 : 1, 3);
    if (!moved) {
        return;
    }
    int value = std::clamp(*moved, player.minimum[std::size_t(column)],
                           player.maximum[std::size_t(column)]);
    if (column == kFielding) {
        // A fielder's bar dragged to 14 settles on 12.
        value = FieldingValue(player, value);
    }
    player.value[std::size_t(column)] = value;
    // Set even when the value is unchanged, so that the bar jumps back to the rounded or clamped
    // position.
    platform::SetScrollPosition(box, id, value);
    PaintRow(box, state, row);
    PaintTotals(box, state);
}

// Writes the players whose values moved; true when there was one.
bool Apply(const AdjustBox& state) {
    bool changed = false;
    for (const AdjustedPlayer& player : state.players) {
        // Compares the three columns at once; a player moved and then put back counts as
        // unchanged.
        if (player.value == player.stored) {
            continue;
        }
        changed = true;
        PlayerStructure& stored = PlayerTable[player.index];
        stored.battingSkill = std::uint8_t(player.value[kBatting]);
        if (player.keeper) {
            // Puts the keeping skill back in the field PlayerRow took it from. The bowling
            // column's 0 is not written.
            stored.bowlingSkill = std::uint8_t(player.value[kFielding]);
        } else {
            stored.bowlingSkill = std::uint8_t(player.value[kBowling]);
        }
        // Undoes the factor of 3, so 24 is stored as 8. It runs for keepers too: a keeping value
        // of 40 also stores a fielding skill of 13.
        stored.fieldingSkill = std::uint8_t(player.value[kFielding] / 3);
    }
    return changed;
}

} // namespace

void RunSquadPointAdjustBox(const SquadStructure& squad) {
    AdjustBox state{squad, {}, {}};
    const int players = std::min<int>(squad.playerCount, kEditedSquadPlayers);
    for (int slot = 0; slot < players; ++slot) {
        const std::uint16_t index = std::uint16_t(squad.players[slot]);
        // An empty slot reads as 65535 and fails this test, as do the spare slots beyond the
        // count.
        if (index < std::uint16_t(TableCounts.players)) {
            state.players.push_back(PlayerRow(slot, index));
        }
    }
    bool saving = false;
    platform::RunDialog("SquadPointAdjustBox",
                        [&](platform::WindowId box, const platform::Message& message) {
                            switch (message.number) {
                            case platform::kInitDialogMessage:
                                LayOut(box, state);
                                CentreDialog(box);
                                platform::FocusControl(box, kOkButton);
                                break;
                            case platform::kPaintMessage:
                                Paint(box, state);
                                break;
                            case platform::kHorizontalScrollMessage:
                                Scroll(box, state, message);
                                break;
                            case platform::kCommandMessage:
                                if (platform::CommandIdOf(message) == kOkButton) {
                                    // Must run before the dialog ends, and its result decides
                                    // whether the database is saved at all.
                                    saving = Apply(state);
                                    platform::EndDialog(box, 1);
                                }
                                break;
                            case platform::kCloseMessage:
                                // The moved values live only in the box's state, so closing drops
                                // them.
                                platform::EndDialog(box, 0);
                                break;
                            default:
                                break;
                            }
                        });
    if (saving && SaveDatabase(DatabasePath) == 1) {
        ShowEditorNotice("Players updated in database.");
    }
}
