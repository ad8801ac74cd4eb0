// The league table, the results grid and the fixtures of every round in an HTML page.
#include "reports/html/league_html.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "competition/league_fixtures.h"
#include "competition/league_table.h"
#include "data/state.h"
#include "data/text_field.h"
#include "reports/formatted.h"
#include "reports/html/html_escape.h"
#include "reports/html/html_page.h"
#include "reports/state.h"
#include "reports/text/league_text.h"
#include "reports/text/line_output.h"

namespace {

// Turns the running league into headings and preformatted blocks. Most lines are composed in the
// shared line buffer at fixed columns and flushed, which escapes them; a line that carries a link
// goes out as markup instead, and its text is escaped here first. Fixture lines end at column 70,
// where the away name stops and a link's label is cut.
constexpr int kAwayNameEnd = 70;

// Gives an empty name when no squad table is loaded or the slot's squad number is outside the
// table, so the caller can still lay out its line.
std::string SquadName(int slot) {
    const int squad = CurrentLeague.squad[slot];
    return SquadTable != nullptr && squad >= 0 && squad < TableCounts.squads
               ? std::string(TextOfField(SquadTable[squad].name))
               : "";
}

// How a played play-by-mail fixture went, from the home squad's side.
std::string PlayedWord(const LeagueResultCell& cell, int home, int away) {
    if (cell.homeWins != 0) {
        return "beat";
    }
    if (cell.awayWins != 0) {
        return "lost to";
    }
    // With no win on either side, only the status text of the fixture's first Test tells a tie
    // from a draw. Without a series grid the result reads as a draw.
    const SeriesStructure* series =
        LeagueSeriesGrid != nullptr ? &LeagueSeriesGrid[LeagueGridIndex(home, away)] : nullptr;
    const bool tied =
        series != nullptr && TextOfField(series->tests[0].status).find("Tied") != std::string::npos;
    return tied ? "tied with" : "drew with";
}

// The composed line as a link to a page of the league's site.
void WriteLinkedLine(const std::string& page) {
    // The label is taken straight from the line buffer and escaped here, because WriteHtmlText
    // writes its text as it is. The line is not flushed, or it would appear a second time without
    // the link.
    const std::string line(LineBuffer,
                           std::min<std::size_t>(kAwayNameEnd, std::strlen(LineBuffer)));
    WriteHtmlText("<a href=\"");
    WriteHtmlText(page);
    WriteHtmlText("\">");
    WriteHtmlText(EscapeHtml(line));
    WriteHtmlText("</a>\n");
}

void WriteFixtureLine(const LeagueFixture& fixture) {
    const int home = fixture.homeSlot;
    const int away = fixture.awaySlot;
    const LeagueResultCell& cell = CurrentLeague.results[home][away];
    const bool played = cell.tests != 0;
    const bool playByMail = CurrentLeague.kind == kPlayByMailLeague;
    std::string word = "vs";
    if (played) {
        word = playByMail
                   ? PlayedWord(cell, home, away)
                   : Formatted("%d:%d", std::int16_t(cell.homeWins), std::int16_t(cell.awayWins));
    }
    ClearLineBuffer();
    PutTextAt(SquadName(home), 0);
    const std::string awayName = SquadName(away);
    // The away name is right-aligned by its length: one of 9 characters starts at column 61 and
    // ends at 70.
    PutTextAt(awayName, kAwayNameEnd - int(awayName.size()));
    PutTextCentred(word, 35);
    if (played && playByMail) {
        WriteLinkedLine(Formatted("test%04d.htm", LeagueGridIndex(home, away)));
    } else if (played && (Options.outputBits & kExtendedLeagueHtml) != 0) {
        WriteLinkedLine(Formatted("series%1d%1d.htm", home, away));
    } else {
        FlushLine(true);
    }
}

} // namespace

void WriteLeagueTableHtml() {
    // The ranking has to come first, since it sets the order in which the rows are written.
    RankLeagueTable();
    WriteHtmlH3("League Table");
    BeginHtmlPre();
    WriteLeagueTableLines();
    EndHtmlPre();
}

void WriteLeagueResultsHtml() {
    WriteHtmlH3("League Results");
    BeginHtmlPre();
    WriteLeagueResultsLines(0);
    EndHtmlPre();
}

void WriteLinkedLeagueResultsHtml() {
    const int squads = LeagueSquadCount();
    WriteHtmlH3("League Results");
    BeginHtmlPre();
    ClearLineBuffer();
    for (int away = 0; away < squads; ++away) {
        // Each away squad has five columns, so slot 0 is centred on 31 and slot 3 on 46.
        PutTextCentred(LeagueResultsShortName(away), 31 + 5 * away);
    }
    // The heads are flushed while escaping is still on, so the short names in them need no
    // escaping of their own.
    FlushLine(true);
    // The rows carry links, so they are written as markup with only the names escaped.
    EscapeFlushedLines = false;
    for (int home = 0; home < squads; ++home) {
        // The name is padded before it is escaped, so an entity such as &amp; counts as the one
        // character the reader sees and the columns stay aligned.
        std::string row = EscapeHtml(Formatted("%-30s", LeagueResultsSquadName(home).c_str()));
        for (int away = 0; away < squads; ++away) {
            const LeagueResultCell& cell = CurrentLeague.results[home][away];
            // With single digits "2-1" and two spaces fill five columns, the same as the blank
            // cell; the link's tags take no room on the page.
            row += std::int16_t(cell.tests) > 0
                       ? Formatted("<a href=\"series%1d%1d.htm\">%d-%d</a>  ", home, away,
                                   std::int16_t(cell.homeWins), std::int16_t(cell.awayWins))
                       : std::string(5, ' ');
        }
        WriteRawText(row + "\n");
    }
    EndHtmlPre();
}

void WriteLeagueFixturesHtml() {
    const int squads = LeagueSquadCount();
    // When EvenLeagueSquads gives 6, this makes 2 * (6 - 1) = 10 rounds.
    const int rounds = 2 * (EvenLeagueSquads(squads) - 1);
    WriteHtmlH3("League Fixtures");
    for (int round = 0; round < rounds && round < kLeagueRounds; ++round) {
        WriteHtmlH4(Formatted("Round %d", round + 1));
        BeginHtmlPre();
        for (int pairing = 0; pairing < squads / 2; ++pairing) {
            const LeagueFixture& fixture = CurrentLeague.fixtures[round][pairing];
            if (IsRealFixture(fixture)) {
                WriteFixtureLine(fixture);
            }
        }
        EndHtmlPre();
    }
}
