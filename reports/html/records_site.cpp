// The records site: "recindex.htm" and the pages it links.
#include "reports/html/records_site.h"

#include <cinttypes>
#include <vector>

#include "data/state.h"
#include "platform/desktop.h"
#include "reports/file_run.h"
#include "reports/formatted.h"
#include "reports/html/database_html.h"
#include "reports/html/html_page.h"
#include "reports/html/site_lists.h"
#include "reports/html/squad_details_html.h"
#include "reports/squad_file_names.h"
#include "reports/squad_players.h"
#include "reports/text/squad_details_text.h"

namespace {

// Builds a set of linked HTML pages: an index, the rating and record lists, one page per named
// squad and a database page. One FileRun passes through the whole build, and each page is opened
// on it, filled and closed before the next is opened. The Write calls are given no file, so they
// must stand between openPage and close. The same list of squad indexes drives the page names, the
// index links and the squad pages, which keeps links and files in step.
constexpr const char* kBackLink = "<a href=\"recindex.htm\">Back</a>\n";

// Skips null and unnamed entries but keeps the table's own indexes: with only squads 0 and 2 named
// the result is {0, 2}, not {0, 1}.
std::vector<std::int16_t> NamedSquads() {
    std::vector<std::int16_t> squads;
    for (int index = 0; index < TableCounts.squads; ++index) {
        const SquadStructure* squad = SquadAt(index);
        if (squad != nullptr && squad->name[0] != '\0') {
            squads.push_back(std::int16_t(index));
        }
    }
    return squads;
}

// Each Test counts once for each of its two squads.
std::int32_t TestsPlayed(const std::vector<std::int16_t>& squads) {
    std::int32_t played = 0;
    for (const std::int16_t squad : squads) {
        played += SquadTable[squad].results.played;
    }
    // Two squads that have played 10 each sum to 20 and give 10. Integer division drops a half, so
    // a sum of 7 gives 3.
    return played / 2;
}

void WriteIndexPage(FileRun& run, const std::vector<std::int16_t>& squads,
                    const SquadFileNames& names) {
    // A failed open leaves out only this page; the caller goes on to the others and reports at the
    // end.
    if (!run.openPage("recindex.htm")) {
        return;
    }
    WriteHtmlH3(Formatted("Records after %" PRId32 " Tests", TestsPlayed(squads)));
    WriteHtmlText("<p>Database</p>\n<ul>\n");
    WriteHtmlLink("database.htm", "Ratings");
    WriteHtmlText("</ul>\n<p>Squads</p>\n<ul>\n");
    for (const std::int16_t squad : squads) {
        names.writePageLink(squad);
    }
    WriteHtmlText("</ul>\n");
    WriteSiteListLinks(ListSite::Records);
    run.close();
}

} // namespace

bool WriteRecordsSite() {
    FileRun run;
    const std::vector<std::int16_t> squads = NamedSquads();
    const SquadFileNames names(squads);
    WriteIndexPage(run, squads, names);
    WriteSiteListPages(ListSite::Records, run, kBackLink);
    platform::SetCursorShape(platform::CursorShape::Wait);
    for (const std::int16_t squad : squads) {
        if (run.openPage(names.pageName(squad))) {
            WriteSquadDetailsHtml(std::uint16_t(squad), kHighestRatingsTable);
            WriteHtmlText(kBackLink);
            run.close();
        }
    }
    if (run.openPage("database.htm")) {
        WriteDatabaseHtmlBody();
        WriteHtmlText("<p><a href=\"recindex.htm\">Back</a></p>\n");
        run.close();
    }
    platform::SetCursorShape(platform::CursorShape::Arrow);
    return run.reportUnwritten();
}
