// The scorecard of a Test, and of the innings just ended for the match logs, as 78-column text.
#include "reports/text/scoreboard_text.h"

#include <string>

#include "data/state.h"
#include "data/text_field.h"
#include "reports/scorecard_names.h"
#include "reports/text/innings_scorecard.h"
#include "reports/text/line_output.h"

namespace {

// Writes scorecards in two forms: a whole Test with title, sides, ground, played innings and
// status, or the current innings alone. Both build an innings from the same heading, batting block
// and bowling block. The versions without parameters take their data from the shared current state
// and write nothing when it is not set, while the version with parameters can report any Test
// given to it.
constexpr const char* kTitle = "Quillmont Scoreboard";

} // namespace

void WriteInningsScorecardText() {
    if (CurrentTest == nullptr || CurrentInnings == nullptr) {
        return;
    }
    const InningsStructure& innings = *CurrentInnings;
    ClearLineBuffer();
    // The mask keeps the index within 0 to 3, the four innings of a Test.
    PutTextAt(InningsHeading(CurrentSeries, *CurrentTest, Current.inningsIndex & 3), 0);
    FlushLine(true);
    WriteNewLine();
    // Who did not bat is named in full in the logs, whatever names the scoreboard uses.
    BatsmanNaming naming = ScoreboardNaming();
    naming.displayNamesForNonBatsmen = false;
    WriteInningsBattingBlock(CurrentSeries, *CurrentTest, innings, naming);
    WriteNewLine();
    WriteInningsBowlingBlock(CurrentSeries, *CurrentTest, innings);
    WriteNewLine();
}

void WriteScoreboardText() {
    if (CurrentTest != nullptr) {
        WriteScoreboardText(CurrentSeries, *CurrentTest, Current.testIndex);
    }
}

void WriteScoreboardText(const SeriesStructure& series, const TestStructure& test, int testIndex) {
    WriteCentredLine(kTitle);
    // The underline takes its length from the title, so both have 20 characters and start at
    // column 29.
    WriteCentredLine(std::string(std::string_view(kTitle).size(), '='));
    WriteNewLines(2);
    WriteCentredLine(SideSquadName(series, 0) + " vs " + SideSquadName(series, 1));
    WriteNewLine();
    WriteCentredLine("Played at " + TestGroundName(series, testIndex));
    WriteNewLine();
    const BatsmanNaming naming = ScoreboardNaming();
    for (int index = 0; index < 4; ++index) {
        const InningsStructure& innings = test.innings[index];
        // Skipped, not ended: a later innings is still examined, and its index still matches its
        // heading.
        if (!IsPlayedInnings(innings)) {
            continue;
        }
        WriteNewLine();
        WriteCentredLine(InningsHeading(series, test, index));
        WriteNewLine();
        WriteInningsBattingBlock(series, test, innings, naming);
        WriteNewLine();
        WriteInningsBowlingBlock(series, test, innings);
        WriteNewLine();
    }
    // The status always follows two empty lines, as the text before it ends with one even when no
    // innings was played.
    WriteNewLine();
    WriteCentredLine(TextOfField(test.status));
}
