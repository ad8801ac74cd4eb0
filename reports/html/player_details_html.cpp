// The details of one player in an HTML page.
#include "reports/html/player_details_html.h"

#include "reports/formatted.h"
#include "reports/html/html_page.h"
#include "reports/player_figures.h"
#include "reports/text/line_output.h"
#include "reports/text/player_details_text.h"

namespace {

// Composes a player's report from headings and preformatted blocks, with each line cleared, filled
// at fixed columns and flushed. The batting, bowling and fielding lines come from the text
// report's writers, so both reports share them. Headings are written between the blocks, never
// inside one.
void WriteLabelled(const char* label, std::string_view value) {
    ClearLineBuffer();
    PutTextAt(label, 0);
    PutTextAt(value, 8);
    FlushLine(true);
}

// Both numbers are right-aligned, on columns 15 and 42, so their last digits line up from one
// rating to the next.
void WriteRatingLine(const RatingLine& line) {
    ClearLineBuffer();
    PutTextAt(line.label, 0);
    PutTextRightAligned(Formatted("%d", line.rating), 15);
    PutTextAt(line.highestLabel, 19);
    PutTextRightAligned(Formatted("%d", line.highest), 42);
    FlushLine(true);
}

} // namespace

void WritePlayerDetailsHtml(std::uint16_t index) {
    const PlayerStructure* found = ReportedPlayer(index);
    if (found == nullptr) {
        return;
    }
    const PlayerStructure& player = *found;
    // A player without a Test gets no ratings and no performance points; the batting, bowling and
    // fielding blocks are written either way.
    const bool played = player.career.batting.tests != 0;
    WriteHtmlH3(PlayerFullName(player));
    BeginHtmlPre();
    WriteLabelled("Tests", Formatted("%d", int(player.career.batting.tests)));
    WriteLabelled("Morale", MoraleWord(player.morale));
    EndHtmlPre();
    if (played) {
        WriteHtmlH4("Ratings");
        BeginHtmlPre();
        for (const RatingLine& line : RatingLinesOf(player)) {
            WriteRatingLine(line);
        }
        EndHtmlPre();
    }
    WriteHtmlH4("Batting");
    BeginHtmlPre();
    WritePlayerBattingLines(player);
    EndHtmlPre();
    WriteHtmlH4("Bowling");
    BeginHtmlPre();
    WritePlayerBowlingLines(player);
    EndHtmlPre();
    WriteHtmlH4("Fielding");
    BeginHtmlPre();
    WritePlayerFieldingLine(player);
    EndHtmlPre();
    if (played) {
        // The texts are made only here, for a player who has Tests to average over.
        const PlayerCareerTexts t = CareerTextsOf(player);
        WriteHtmlH4("Performance Points");
        BeginHtmlPre();
        ClearLineBuffer();
        PutTextAt("Total", 0);
        PutTextRightAligned(t.totalPoints, 13);
        PutTextAt("Ave", 15);
        PutTextRightAligned(t.averagePoints, 29);
        PutTextAt("Best", 31);
        PutTextRightAligned(t.bestPoints, 45);
        FlushLine(true);
        EndHtmlPre();
    }
}
