// The score at each interval: the session lines, their highlight and the not-out batsmen.
#include "engine/session_summary.h"

#include <string_view>

#include "data/state.h"
#include "data/text_field.h"
#include "engine/highlights.h"
#include "engine/match_logs.h"
#include "engine/match_screen.h"
#include "engine/match_text.h"
#include "engine/state.h"
#include "engine/test_access.h"
#include "engine/text_format.h"
#include "engine/timed_commentary.h"

namespace {

// Turns the current innings' score at an interval into a line of text and passes it on. The line
// kept in Current.sessions is worded to suit LayoutWidth, while the highlight and the commentary
// share one wording that doesn't depend on it. The session window is redrawn after its line is
// stored, so it can show the new score. The not-out batsmen follow last, only when a commentary
// file is open.
constexpr std::string_view kKindWords[3] = {"Lunch ", "Tea ", "Stumps "};

} // namespace

// Does nothing without an innings in play, or when the kind or the batting side would index past
// the words or the two squads.
void WriteSessionSummary(int kind) {
    if (CurrentInnings == nullptr || kind < 0 || kind > 2 || CurrentInnings->battingSide > 1) {
        return;
    }
    const std::string_view word = kKindWords[kind];
    const int day = Current.day;
    const SquadStructure& squad = SideSquad(CurrentInnings->battingSide);
    const int runs = CurrentInnings->runs;
    MatchText ending;
    if (CurrentInnings->wickets >= 10) {
        ending << "all out";
    } else {
        ending << "for " << CurrentInnings->wickets;
    }
    // The line fits the Session window of the layout the width is drawn at: that of the largest
    // layout width not above it.
    MatchText line;
    if (LayoutWidth < 1152) {
        line << word << "Day " << day << ": " << squad.shortName << " " << runs << " "
             << ending.view();
    } else {
        line << word << "Day " << day << ":  "
             << (LayoutWidth < 1280 ? squad.shortName : squad.name) << "  " << runs << " "
             << ending.view();
    }
    // Three lines to a day, counted from day 1: lunch on day 1 gives 3 + 0 - 3 = 0, tea on day 2
    // gives 6 + 1 - 3 = 4. A day outside the table stores no line, but its highlight and
    // commentary are still written.
    const int index = 3 * day + kind - 3;
    if (index >= 0 && index < kSessionLines) {
        SetTextField(Current.sessions[index], line.view());
    }
    if (const auto draw = InstalledMatchScreen().drawSessions) {
        draw();
    }
    MatchText highlight;
    highlight << word << "Day " << day << ":  " << squad.name << "  " << runs << " "
              << ending.view();
    AddHighlight(highlight.view());
    WriteTimedCommentary(highlight.view());
    WriteCommentaryText("\n");
    if (CommentaryFile == nullptr) {
        return;
    }
    // The remainder keeps both numbers within the eleven batsmen of the innings.
    const int first = Current.shownBatsmen[0] % 11;
    const int second = Current.shownBatsmen[1] % 11;
    char notOut[160];
    FormatText(notOut, sizeof notOut, "%*s%s %d*  %s %d*\n", int(15 + word.size()), "",
               XIDisplayName(CurrentInnings->battingSide, first),
               int(CurrentInnings->batsmen[first].runs),
               XIDisplayName(CurrentInnings->battingSide, second),
               int(CurrentInnings->batsmen[second].runs));
    WriteCommentaryText(notOut);
}
