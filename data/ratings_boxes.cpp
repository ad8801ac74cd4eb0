// The Current Ratings and Highest Ratings boxes.
#include "data/ratings_boxes.h"

#include <algorithm>

#include "competition/averages_grid.h"
#include "platform/controls.h"
#include "platform/dialog_placement.h"
#include "platform/dialogs.h"
#include "platform/windows.h"
#include "reports/text/ratings_text.h"

namespace {

// Shows one squad's ratings in a dialog whose table is painted by hand. Both entry points pass
// their own template and RatingsTable value to one shared runner. The runner looks the squad up,
// fits the box and its text grid on the init message and keeps the result for later paints, so
// painting depends on init having run first.
constexpr int kOkButton = 150;
constexpr int kCells = 74;
// Room under the last row for the OK button, in pixels.
constexpr int kButtonRoom = 44;

int PlayersOf(const SquadStructure& squad) {
    return std::min<int>(squad.playerCount, kSquadPlayerSlots);
}

void PaintRatings(platform::WindowId box, const SquadStructure& squad, const FittedList& list,
                  RatingsTable table) {
    AveragesPainter painter(box, list.grid, list.font);
    painter.left("Player", 1, 1);
    painter.left("Batting", 35, 1);
    painter.left("Bowling", 50, 1);
    painter.left("Fielding", 65, 1);
    for (int slot = 0; slot < PlayersOf(squad); ++slot) {
        const RatingsRowTexts row = RatingsRowOf(squad.players[slot], table);
        const int line = 3 + slot;
        painter.left(row.name, 1, line);
        for (int d = 0; d < 3; ++d) {
            // Value d ends at column 35, 50 or 65 and its change starts two columns on, at 37, 52
            // or 67.
            painter.right(row.values[d], 35 + 15 * d, line);
            painter.left(row.changes[d], 37 + 15 * d, line);
        }
    }
}

void RunRatingsBox(const char* templateName, std::uint16_t index, RatingsTable table) {
    const SquadStructure* squad = ReportedSquad(index);
    // Without a squad to report, no box opens at all.
    if (squad == nullptr) {
        return;
    }
    // Declared outside the handler, which captures it by reference, so that what init fits is
    // still there when a paint message comes.
    FittedList list;
    platform::RunDialog(
        templateName, [&](platform::WindowId box, const platform::Message& message) {
            switch (message.number) {
            case platform::kInitDialogMessage:
                // The heads, the squad's rows and a line under them.
                list = FitListToRows(box, kCells, PlayersOf(*squad) + 4, kButtonRoom, {kOkButton});
                CentreDialog(box);
                platform::FocusControl(box, kOkButton);
                break;
            case platform::kPaintMessage:
                PaintRatings(box, *squad, list, table);
                break;
            default:
                platform::EndShowingBox(box, message, kOkButton);
                break;
            }
        });
}

} // namespace

void RunCurrentRatingsBox(std::uint16_t squad) {
    RunRatingsBox("CurrentRatingsBox", squad, RatingsTable::Current);
}

void RunHighestRatingsBox(std::uint16_t squad) {
    RunRatingsBox("HighestRatingsBox", squad, RatingsTable::Highest);
}
