// The details of one squad in an HTML page.
#include "reports/html/squad_details_html.h"

#include "competition/averages_source.h"
#include "data/text_field.h"
#include "reports/html/averages_html.h"
#include "reports/html/html_page.h"
#include "reports/html/ratings_html.h"
#include "reports/text/line_output.h"
#include "reports/text/ratings_text.h"
#include "reports/text/squad_details_text.h"

// Writes one squad's details into the open page: name, results, career averages, league averages
// if it plays in the league, and a ratings table. An index without a squad returns before the line
// buffer is cleared or anything is written.
void WriteSquadDetailsHtml(std::uint16_t index, std::uint16_t ratings) {
    const SquadStructure* squad = ReportedSquad(index);
    if (squad == nullptr) {
        return;
    }
    ClearLineBuffer();
    WriteHtmlH3(TextOfField(squad->name));
    BeginHtmlPre();
    WriteSquadResultLines(*squad, 0, 12, 22);
    EndHtmlPre();
    WriteSquadAveragesHtml(index, kCareerAverages);
    if (PlaysInLeague(index)) {
        WriteSquadAveragesHtml(index, kLeagueAverages);
    }
    // A value that is neither of the two constants writes no ratings table and raises no error.
    if (ratings == kCurrentRatingsTable) {
        WriteCurrentRatingsHtml(index);
    } else if (ratings == kHighestRatingsTable) {
        WriteHighestRatingsHtml(index);
    }
}
