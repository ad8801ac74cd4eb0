// The details of one squad on one printed page.
#include "reports/print/squad_details_print.h"

#include <algorithm>

#include "competition/averages_order.h"
#include "competition/averages_source.h"
#include "data/text_field.h"
#include "reports/print/averages_print.h"
#include "reports/print/print_framework.h"
#include "reports/print/printed_report.h"
#include "reports/print/printed_results.h"
#include "reports/print/ratings_print.h"
#include "reports/text/ratings_text.h"
#include "reports/text/squad_details_text.h"

namespace {

constexpr int kColumns = 85;
constexpr int kLines = 90;
// The lines of the page beside the tables' rows: the name, the results, the tables' titles and
// heads and the gaps between them, and the footer below.
constexpr int kLinesBesideRows = 29;

// The page keeps its grid unless the rows of a large squad need more lines to stay above the
// footer; then the lines grow to hold them.
int SquadPageLines(std::uint16_t index, const SquadStructure& squad) {
    const AveragesSource career{index, kCareerAverages};
    const int rows = OrderByBattingAverage(career) + OrderByBowlingAverage(career) +
                     std::min<int>(squad.playerCount, kSquadPlayerSlots);
    return std::max(kLines, rows + kLinesBesideRows);
}

void PrintSquadDetailsPage(std::uint16_t index, const SquadStructure& squad,
                           std::uint16_t ratings) {
    PrintFooter();
    PrintTextAtColumn(43, PrintTopMargin, TextOfField(squad.name), PrintTitleFont,
                      platform::TextAlignment::Centre);
    static const char* const kLabels[] = {"Played", "Won", "Lost", "Drawn", "Tied"};
    const int tied = PrintResultRows(squad.results, kLabels, 1, 30, 43, 55, PrintLineY(3),
                                     PrintCellHeights(4, 3));
    const AveragesSource career{index, kCareerAverages};
    int y = PrintBattingAverages(career, tied + 3 * PrintCellHeight);
    y = PrintBowlingAverages(career, y + 2 * PrintCellHeight);
    if (ratings == kCurrentRatingsTable) {
        PrintCurrentRatings(index, y + 2 * PrintCellHeight);
    } else if (ratings == kHighestRatingsTable) {
        PrintHighestRatings(index, y + 2 * PrintCellHeight);
    }
}

} // namespace

bool PrintSquadDetails(std::uint16_t index, std::uint16_t ratings) {
    const SquadStructure* squad = ReportedSquad(index);
    if (squad == nullptr) {
        return false;
    }
    return PrintReport("Squad Details", kColumns, SquadPageLines(index, *squad), 1,
                       [&](int) { PrintSquadDetailsPage(index, *squad, ratings); });
}
