// What the title screen tells the user to do next.
#include "shell/title_screen_text.h"

#include "competition/state.h"
#include "data/none.h"
#include "data/state.h"
#include "data/test_ordinal.h"
#include "data/text_field.h"

namespace {

// Picks the prompt by elimination: first whether the series still has a Test to start, then play
// by mail, the automatic start options and the state of the league. Each case returns at once, so
// the order of the checks decides which prompt wins.
constexpr const char* kNextLeagueSeries = "Press Ctrl+C to play next League Series.";

bool HasBegun(const TestStructure& test) {
    return !IsNone16(test.ground) || !IsNone16(test.tossWinner) || !IsNone16(test.winner);
}

// Looking at the last Test is enough: in a series of five, tests[4]. A count of zero or above the
// maximum answers true before the array is indexed.
bool NoTestLeftToStart() {
    const int tests = CurrentSeries.testCount;
    return tests <= 0 || tests > kMaxSeriesTests || HasBegun(CurrentSeries.tests[tests - 1]);
}

bool LeagueOfSeriesRuns() {
    return IsLeagueOfSeriesKind(CurrentLeague.kind);
}

std::string SquadName(int side) {
    const std::uint16_t squad = std::uint16_t(CurrentSeries.squad[side]);
    // Two entries beyond the squad count are accepted as well: with a count of 10, numbers 0 to 11
    // pass.
    if (SquadTable == nullptr || squad >= TableCounts.squads + 2) {
        return "";
    }
    return std::string(TextOfField(SquadTable[squad].name));
}

std::string NextTestTitle() {
    return SquadName(0) + " vs " + SquadName(1) + " - " + FormatTestOrdinal(Current.testIndex) +
           " Test";
}

} // namespace

std::vector<std::string> TitleScreenPrompt() {
    const bool playByMail = CurrentLeague.kind == kPlayByMailLeague;
    if (NoTestLeftToStart()) {
        if (playByMail && LeagueComplete == 0) {
            return {kNextLeagueSeries};
        }
        // A finished play-by-mail league also gets this far, and LeagueComplete then leads it to
        // the two-line prompt.
        if (!LeagueOfSeriesRuns() || (Options.gameBits & kAutoStartNextSeries) != 0 ||
            LeagueComplete != 0) {
            return {"Press Ctrl+N to start a new Series.", "Press Ctrl+L to start a new League."};
        }
        return {kNextLeagueSeries};
    }
    if (playByMail) {
        return {kNextLeagueSeries};
    }
    if ((Options.gameBits & kAutoStartNextTest) != 0) {
        return {NextTestTitle()};
    }
    // In an unfinished league of series, the first Test (index 0) falls through to the League
    // Series prompt; later Tests are named.
    if (!LeagueOfSeriesRuns() || LeagueComplete != 0 || Current.testIndex != 0) {
        return {NextTestTitle() + ".  Press Ctrl+C to play this Test."};
    }
    return {kNextLeagueSeries};
}
