// A squad's current and highest ratings tables in an HTML page.
#include "reports/html/ratings_html.h"

#include "reports/html/html_page.h"
#include "reports/text/ratings_text.h"

namespace {

// Looks up the squad, then writes the table's title as a heading and its lines preformatted. The
// two public functions differ only in the table they ask for, and an unknown squad writes nothing
// at all.
void WriteRatingsHtml(std::uint16_t index, RatingsTable table) {
    const SquadStructure* squad = ReportedSquad(index);
    if (squad == nullptr) {
        return;
    }
    WriteHtmlH3(RatingsTitle(*squad, table));
    BeginHtmlPre();
    WriteRatingsLines(*squad, table, 3);
    EndHtmlPre();
}

} // namespace

void WriteCurrentRatingsHtml(std::uint16_t squad) {
    WriteRatingsHtml(squad, RatingsTable::Current);
}

void WriteHighestRatingsHtml(std::uint16_t squad) {
    WriteRatingsHtml(squad, RatingsTable::Highest);
}
