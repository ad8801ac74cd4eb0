// How Tests have gone at one ground, on one printed page.
#include "reports/print/ground_details_print.h"

#include "data/text_field.h"
#include "reports/print/print_framework.h"
#include "reports/print/printed_report.h"
#include "reports/print/printed_results.h"
#include "reports/text/ground_details_text.h"

namespace {

// Prints one ground's record of Tests. The ground is looked up before the job is started, so an
// index without one prints nothing; the page then draws the name and, below it, the result rows.
constexpr int kColumns = 60;
constexpr int kLines = 60;

void PrintGroundDetailsPage(const GroundStructure& ground) {
    PrintFooter();
    PrintTextAtColumn(30, PrintTopMargin, TextOfField(ground.name), PrintTitleFont,
                      platform::TextAlignment::Centre);
    // The counter is read as signed, so 32768 and above also count as none. Without a Test there
    // is no total to take shares of, and the page ends with the name.
    if (std::int16_t(ground.results.played) <= 0) {
        return;
    }
    static const char* const kLabels[] = {"Ground", "Home Wins", "Home Loses", "Draws", "Ties"};
    PrintResultRows(ground.results, kLabels, 2, 12, 35, 48, PrintLineY(3), PrintCellHeights(3, 2));
}

} // namespace

bool PrintGroundDetails(std::uint16_t index) {
    const GroundStructure* ground = ReportedGround(index);
    if (ground == nullptr) {
        return false;
    }
    return PrintReport("Ground Details", kColumns, kLines, 1,
                       [ground](int) { PrintGroundDetailsPage(*ground); });
}
