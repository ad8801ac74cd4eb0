// A squad's current and highest ratings tables on the printed page.
#include "reports/print/ratings_print.h"

#include <algorithm>

#include "reports/print/print_framework.h"
#include "reports/text/ratings_text.h"

namespace {

using platform::TextAlignment;

// One player's row at y: his name, then each discipline's value and its bracketed change.
void PrintRatingsRow(std::int16_t player, RatingsTable table, int y) {
    const RatingsRowTexts row = RatingsRowOf(player, table);
    PrintTextAtColumn(7, y, row.name, PrintBodyFont);
    // The disciplines stand 15 columns apart: values end at 41, 56 and 71, and changes start at
    // 43, 58 and 73. An empty text leaves its place blank without moving the others.
    for (int d = 0; d < 3; ++d) {
        if (!row.values[d].empty()) {
            PrintTextAtColumn(41 + 15 * d, y, row.values[d], PrintBodyFont, TextAlignment::Right);
        }
        if (!row.changes[d].empty()) {
            PrintTextAtColumn(43 + 15 * d, y, row.changes[d], PrintBodyFont);
        }
    }
}

// Serves both public calls, which differ only in the table they pass. With y 100 and a cell 40
// high, the heads stand at 180 and the first row at 240; eleven players then give 680 back, where
// the next block can start.
int PrintRatings(std::uint16_t index, RatingsTable table, int y) {
    const SquadStructure* squad = ReportedSquad(index);
    if (squad == nullptr) {
        return y;
    }
    PrintTextAtColumn(43, y, RatingsTitle(*squad, table), PrintHeadFont, TextAlignment::Centre);
    const int heads = y + 2 * PrintCellHeight;
    PrintTextAtColumn(7, heads, "Player", PrintHeadFont);
    PrintTextAtColumn(39, heads, "Batting", PrintHeadFont);
    PrintTextAtColumn(54, heads, "Bowling", PrintHeadFont);
    PrintTextAtColumn(69, heads, "Fielding", PrintHeadFont);
    int row = heads + PrintCellHeights(3, 2);
    // The slot count caps the stored player count, so the loop never goes past the last slot.
    const int players = std::min<int>(squad->playerCount, kSquadPlayerSlots);
    for (int slot = 0; slot < players; ++slot, row += PrintCellHeight) {
        PrintRatingsRow(squad->players[slot], table, row);
    }
    return row;
}

} // namespace

int PrintCurrentRatings(std::uint16_t squad, int y) {
    return PrintRatings(squad, RatingsTable::Current, y);
}

int PrintHighestRatings(std::uint16_t squad, int y) {
    return PrintRatings(squad, RatingsTable::Highest, y);
}
