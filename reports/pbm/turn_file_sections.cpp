// The sections of the play-by-mail turn and starting files that are theirs alone.
#include "reports/pbm/turn_file_sections.h"

#include <string>

#include "data/folders.h"
#include "data/state.h"
#include "data/text_field.h"
#include "reports/formatted.h"
#include "reports/pbm/pbm_rounds.h"
#include "reports/text/line_output.h"
#include "reports/text/summary_text.h"

// Writes an inserted match log, the summary of the round just played and the list of coming
// fixtures through the line writers. Both round sections go through the pairings from 0, ask
// PbmFixture for each and pass over those without a fixture.
int InsertMatchLog(MatchLog log, const char (&name)[13]) {
    const std::string_view file = TextOfField(name);
    // The name is joined to the database folder only after it passes as a file name of this kind
    // of log; otherwise a not-found note is written and 0 returned.
    if (!IsMatchLogFileName(log, file)) {
        WriteInsertedFileNotFound();
        return 0;
    }
    return InsertTextFile(FileInFolder(DatabaseFolder(), file));
}

void WriteRoundSummaryText() {
    WriteCentredLine("Summary of Tests played");
    const int round = PbmRoundJustPlayed();
    for (int pairing = 0; pairing < PbmRoundFixtures(); ++pairing) {
        const LeagueFixture* fixture = PbmFixture(round, pairing);
        const SeriesStructure* series = fixture != nullptr ? PbmFixtureSeries(*fixture) : nullptr;
        // Without a series grid every pairing is skipped, and only the title is written.
        if (series == nullptr) {
            continue;
        }
        WriteNewLine();
        ClearLineBuffer();
        PutTextAt(PbmSlotName(fixture->homeSlot) + " vs " + PbmSlotName(fixture->awaySlot), 0);
        FlushLine(true);
        WriteTestSummaryText(*series, series->tests[0], 0);
    }
}

void WriteNextFixturesText() {
    // Rounds count from 0, so with 8 squads and 14 rounds the last is round 13.
    if (CurrentLeague.round + 1 == PbmLeagueRounds()) {
        WriteCentredLine("League has been completed.");
        WriteCentredLine("Please apply for a new League if you have not already done so.");
        return;
    }
    const int round = PbmNextRound();
    // Shown counting from 1: round 0 is headed "Fixtures for Round 1".
    WriteCentredLine(Formatted("Fixtures for Round %d", round + 1));
    WriteNewLine();
    for (int pairing = 0; pairing < PbmRoundFixtures(); ++pairing) {
        const LeagueFixture* fixture = PbmFixture(round, pairing);
        if (fixture == nullptr) {
            continue;
        }
        ClearLineBuffer();
        PutTextAt(PbmSlotName(fixture->homeSlot), 4);
        PutTextRightAligned(PbmSlotName(fixture->awaySlot), 74);
        PutTextCentred("vs", 39);
        FlushLine(true);
    }
}
