// The sites of a running league.
#include "reports/html/league_sites.h"

#include <filesystem>
#include <string>

#include "competition/league_fixtures.h"
#include "data/state.h"
#include "platform/desktop.h"
#include "platform/message_box.h"
#include "reports/file_run.h"
#include "reports/formatted.h"
#include "reports/html/html_page.h"
#include "reports/html/league_html.h"
#include "reports/html/scoreboard_html.h"
#include "reports/html/site_lists.h"
#include "reports/html/squad_details_html.h"
#include "reports/html/summary_html.h"
#include "reports/pbm/pbm_rounds.h"
#include "reports/pbm/pbm_turn_files.h"
#include "reports/squad_file_names.h"
#include "reports/text/squad_details_text.h"

namespace {

// Writes a league's site one page at a time through a FileRun: each page is opened, filled by the
// shared report writers and closed before the next, as they all write to the one open page. A page
// that cannot be opened is skipped and the rest are still written; reportUnwritten at the end
// gives the result. The league's kind chooses between the series site and the play-by-mail site,
// and the menu command adds a notice on success.
constexpr const char* kLeagueBack = "<a href=\"leaindex.htm\">Back</a>\n";
constexpr const char* kPbmBack = "<a href=\"pbmindex.htm\">Back</a>\n";
constexpr const char* kPbmTitle = "Quillmont PBM/PBeM/Office Pool League";

bool IsSet(std::uint16_t bit) {
    return (Options.outputBits & bit) != 0;
}

// Rounds count from 0 in the code and from 1 in names and headings: round 0 is "round01.htm".
std::string RoundPageName(int round) {
    return Formatted("round%02d.htm", round + 1);
}

// WriteFixtureLine in league_html.cpp builds the same name for its links, so the two patterns must
// change together.
std::string TestPageName(const LeagueFixture& fixture) {
    return Formatted("test%04d.htm", LeagueGridIndex(fixture.homeSlot, fixture.awaySlot));
}

// A page of the league site for every fixture of every round, played or not.
void WriteSeriesPages(FileRun& run) {
    const int rounds = 2 * (EvenLeagueSquads(LeagueSquadCount()) - 1);
    for (int round = 0; round < rounds; ++round) {
        for (int pairing = 0; pairing < PairingsPerRound(LeagueSquadCount()); ++pairing) {
            const LeagueFixture* fixture = LeagueFixtureAt(round, pairing);
            // The page is opened last in this chain, so no file is begun for a bye or when there
            // is no series to write.
            if (fixture == nullptr || !IsRealFixture(*fixture) || LeagueSeriesGrid == nullptr ||
                !run.openPage(
                    Formatted("series%1d%1d.htm", fixture->homeSlot, fixture->awaySlot))) {
                continue;
            }
            // The home slot comes first in both the grid index and the page name, so a fixture and
            // its return have separate series and pages: "series20.htm" and "series02.htm".
            const SeriesStructure& series =
                LeagueSeriesGrid[LeagueGridIndex(fixture->homeSlot, fixture->awaySlot)];
            if (IsSet(kExtendedSeriesHtml)) {
                WriteExtendedSeriesSummaryHtml(series);
            } else {
                WriteSeriesSummaryHtml(series);
            }
            WriteHtmlText(kLeagueBack);
            run.close();
        }
    }
}

void WritePbmIndexPage(FileRun& run, int roundPlayed, const SquadFileNames& names) {
    if (!run.openPage("pbmindex.htm")) {
        return;
    }
    WriteHtmlText("<ul>\n");
    WriteHtmlLink("table.htm", "Table");
    WriteHtmlLink("fixture.htm", "Fixtures");
    // The round just played is included: when it is 2, the index links rounds 1 to 3.
    // WritePbmLeagueSite writes a page for each of them.
    for (int round = 0; round <= roundPlayed; ++round) {
        WriteHtmlLink(RoundPageName(round), Formatted("Round %d Results", round + 1));
    }
    WriteHtmlText("<br>\n");
    for (int slot = 0; slot < LeagueSquadCount(); ++slot) {
        names.writePageLink(std::int16_t(PbmSlotSquad(slot)));
    }
    WriteHtmlText("</ul>\n");
    WriteSiteListLinks(ListSite::PlayByMail);
    run.close();
}

// The round's fixtures, each linked to its Test's page with the Test's summary, then the table.
void WriteRoundPage(FileRun& run, int round) {
    if (!run.openPage(RoundPageName(round))) {
        return;
    }
    WriteHtmlH3(Formatted("Round %d", round + 1));
    for (int pairing = 0; pairing < PbmRoundFixtures(); ++pairing) {
        const LeagueFixture* fixture = PbmFixture(round, pairing);
        const SeriesStructure* series = fixture != nullptr ? PbmFixtureSeries(*fixture) : nullptr;
        // A fixture without a series is left out of the page, and WriteTestPages leaves it out
        // too, so no link is written for a Test page that was skipped for that reason.
        if (series != nullptr) {
            WriteHtmlLink(TestPageName(*fixture),
                          PbmSlotName(fixture->homeSlot) + " vs " + PbmSlotName(fixture->awaySlot));
            WriteTestSummaryHtml(*series, series->tests[0], 0);
        }
    }
    // The table is the league's present one and not that of the round, so a page written late for
    // an earlier round shows the standings at the time of writing.
    WriteLeagueTableHtml();
    WriteHtmlText(kPbmBack);
    run.close();
}

// With onlyMissing set, Test pages already on disk are kept; without it every page of the round
// that has a series is written again.
void WriteTestPages(FileRun& run, int round, bool onlyMissing) {
    for (int pairing = 0; pairing < PbmRoundFixtures(); ++pairing) {
        const LeagueFixture* fixture = PbmFixture(round, pairing);
        const SeriesStructure* series = fixture != nullptr ? PbmFixtureSeries(*fixture) : nullptr;
        // The check for an existing page must stay ahead of openPage, which opens the file for
        // writing.
        if (series == nullptr || (onlyMissing && run.exists(TestPageName(*fixture))) ||
            !run.openPage(TestPageName(*fixture))) {
            continue;
        }
        WriteScoreboardHtml(*series, series->tests[0], 0);
        WriteHtmlText("<a href=\"" + RoundPageName(round) + "\">Back</a>\n");
        run.close();
    }
}

} // namespace

bool WriteLeagueSite() {
    FileRun run;
    if (run.openPage("leaindex.htm")) {
        WriteLeagueTableHtml();
        // The linked grid points at the series pages, which are written below only under the same
        // option; without it the plain grid avoids dead links.
        if (IsSet(kExtendedLeagueHtml)) {
            WriteLinkedLeagueResultsHtml();
        } else {
            WriteLeagueResultsHtml();
        }
        WriteLeagueFixturesHtml();
        run.close();
    }
    platform::SetCursorShape(platform::CursorShape::Wait);
    if (IsSet(kExtendedLeagueHtml)) {
        WriteSeriesPages(run);
    }
    platform::SetCursorShape(platform::CursorShape::Arrow);
    return run.reportUnwritten();
}

bool WritePbmLeagueSite() {
    const int roundPlayed = PbmRoundJustPlayed();
    // One set of names serves both the index links and the squad pages, so the links match the
    // files.
    const SquadFileNames names = PbmSquadFileNames();
    FileRun run;
    WritePbmIndexPage(run, roundPlayed, names);
    if (run.openPage("fixture.htm")) {
        WriteLeagueFixturesHtml();
        WriteHtmlText(kPbmBack);
        run.close();
    }
    if (run.openPage("table.htm")) {
        WriteLeagueTableHtml();
        WriteHtmlText(kPbmBack);
        run.close();
    }
    WriteSiteListPages(ListSite::PlayByMail, run, kPbmBack);
    platform::SetCursorShape(platform::CursorShape::Wait);
    for (int slot = 0; slot < LeagueSquadCount(); ++slot) {
        const std::int16_t squad = std::int16_t(PbmSlotSquad(slot));
        // A slot with a negative squad number has no squad and gets no page.
        if (squad >= 0 && run.openPage(names.pageName(squad))) {
            WriteSquadDetailsHtml(std::uint16_t(squad), kCurrentRatingsTable);
            WriteHtmlText(kPbmBack);
            run.close();
        }
    }
    // The index links every round so far: a round whose pages an earlier run did not write gets
    // them now.
    for (int round = 0; round < roundPlayed; ++round) {
        // The round page and its Test pages are checked separately, so a lost Test page is written
        // again even when its round page is still there.
        if (!run.exists(RoundPageName(round))) {
            WriteRoundPage(run, round);
        }
        WriteTestPages(run, round, true);
    }
    // The latest round is written whether or not its pages exist, so running the command again
    // replaces them with the present results.
    WriteRoundPage(run, roundPlayed);
    WriteTestPages(run, roundPlayed, false);
    platform::SetCursorShape(platform::CursorShape::Arrow);
    return run.reportUnwritten();
}

bool WriteRunningLeagueSite() {
    if (IsLeagueOfSeriesKind(CurrentLeague.kind)) {
        return WriteLeagueSite();
    }
    // The result is false both without a league and when some page could not be written.
    return CurrentLeague.kind == kPlayByMailLeague && WritePbmLeagueSite();
}

void WriteLeagueSiteCommand() {
    // No second message is needed on failure, as the site writers have already named the pages
    // that could not be written.
    if (!WriteRunningLeagueSite()) {
        return;
    }
    if (IsLeagueOfSeriesKind(CurrentLeague.kind)) {
        platform::ShowMessageBox("Index file is leaindex.htm", "Quillmont League",
                                 platform::MessageButtons::Ok, platform::MessageIcon::Information);
    } else {
        platform::ShowMessageBox("Index file is pbmindex.htm", kPbmTitle,
                                 platform::MessageButtons::Ok, platform::MessageIcon::Information);
    }
}
