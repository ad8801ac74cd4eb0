// The start of each innings and the end of each innings of a Test.
#include "engine/innings_start_end.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "data/state.h"
#include "data/test_ordinal.h"
#include "data/text_field.h"
#include "engine/clock_time.h"
#include "engine/conditions_text.h"
#include "engine/fielder_rest.h"
#include "engine/follow_on.h"
#include "engine/highlights.h"
#include "engine/innings_set_up.h"
#include "engine/match_clock.h"
#include "engine/match_flow.h"
#include "engine/match_logs.h"
#include "engine/match_messages.h"
#include "engine/match_screen.h"
#include "engine/match_text.h"
#include "engine/side_records.h"
#include "engine/state.h"
#include "engine/test_access.h"
#include "engine/text_format.h"
#include "engine/timed_commentary.h"
#include "engine/tiredness.h"
#include "engine/toss.h"
#include "reports/state.h"
#include "reports/text/scoreboard_text.h"

namespace {

// Carries a Test from one innings to the next through window messages. StartInnings picks the step
// for an index; that step either ends the Test or settles who bats, rests the players, writes the
// log lines and calls BeginInnings. EndInnings books points, closes the finished record, raises
// the index and posts WM_STARTINNINGS or WM_ENDTEST. The steps share the totals and states in
// CurrentTest->innings, and the two side fields of Current, which must name the next sides before
// BeginInnings copies them.
constexpr int kChangeoverMinutes = 10;
constexpr int kChangeoverOvers = 2;

void WriteToBothLogs(std::string_view text) {
    WriteBallByBallText(text);
    WriteCommentaryText(text);
}

const char* Plural(int count) {
    return count == 1 ? "" : "s";
}

std::string SideName(int side) {
    return SeriesSideName(side & 1);
}

int Runs(int innings) {
    return CurrentTest->innings[innings].runs;
}

bool MatchDecidedIn(int innings) {
    return CurrentTest->innings[innings].state == kInningsTestDecided;
}

// The day after the last of the Test has been reached.
bool DaysUsedUp() {
    // The last day itself still counts as playable: with 5 Test days, day 5 gives false and day 6
    // true.
    return Current.day > Options.testDays;
}

// Posts a message and returns, so each caller has to return straight afterwards or it would go on
// to set up another innings.
void EndTestNow() {
    PostMainWindowMessage(WM_ENDTEST, 0);
}

// Swaps in place, so it must run once for each change of sides. A second call would undo the
// first, and a follow-on makes none.
void ChangeOver() {
    std::swap(Current.sideBattingFirst, Current.sideFieldingFirst);
}

void RestBeforeInnings(int fielderRest) {
    RestFielders(fielderRest);
    RecoverTiredness(8);
}

// The runs the side batting fourth needs to draw level, after a follow-on or not.
int FourthInningsNeed() {
    const InningsStructure* innings = CurrentTest->innings;
    // The state test matters because the third record may not be filled in yet, and its batting
    // side then says nothing about a follow-on.
    const bool followedOn =
        innings[1].battingSide == innings[2].battingSide && innings[2].state != kInningsNotBegun;
    // Without a follow-on, totals of 300, 250 and 200 leave 300 + 200 - 250 = 250 to draw level.
    // After one, 400, 150 and 300 leave 150 + 300 - 400 = 50. A negative result means the side
    // batting fourth is already ahead.
    return followedOn ? Runs(1) + Runs(2) - Runs(0) : Runs(0) + Runs(2) - Runs(1);
}

void WriteOpeningLines() {
    if (!AnyMatchLogOpen()) {
        return;
    }
    WriteToBothLogs("Quillmont Ball by Ball Scorecard\n" + std::string(49, '=') + "\n\n\n");
    if (IsPlayByMailLeague()) {
        WriteToBothLogs(Format("%s\n\n", std::string(TextOfField(CurrentLeague.name)).c_str()));
    }
    WriteToBothLogs(Format("%s vs %s\n", SideName(0).c_str(), SideName(1).c_str()));
    // A single Test names its ground instead of its place in the series; a missing ground leaves
    // the name empty.
    if (CurrentSeries.testCount > 1) {
        WriteToBothLogs(Format("%s Test in a series of %d Tests.\n",
                               FormatTestOrdinal(Current.testIndex), int(CurrentSeries.testCount)));
    } else {
        const GroundStructure* ground = TestGround();
        const std::string name = ground != nullptr ? std::string(TextOfField(ground->name)) : "";
        WriteToBothLogs(Format("Played at %s\n\n", name.c_str()));
    }
    WriteConditionsText();
    const int winner = CurrentTest->tossWinner;
    // Comparing the winner with the side batting first works because no ChangeOver has happened
    // yet.
    WriteToBothLogs(Format("\n%s won the toss and elected to %s", SideName(winner).c_str(),
                           winner == Current.sideBattingFirst ? "bat.\n\n" : "bowl.\n\n"));
}

void StartFirstInnings() {
    // The toss must precede the opening lines, which print its winner and choice.
    PlayToss();
    WriteOpeningLines();
    if (DaysUsedUp()) {
        EndTestNow();
        return;
    }
    RestBeforeInnings(100);
    BeginInnings(0);
}

void StartSecondInnings() {
    // Looks at the state of the innings just finished; the third and fourth starts do the same
    // with theirs.
    if (DaysUsedUp() || MatchDecidedIn(0)) {
        EndTestNow();
        return;
    }
    ChangeOver();
    RestBeforeInnings(100);
    BeginInnings(1);
}

// The lead is the first innings less the second. A lead of -45 picks the side of the second
// innings and prints 45 runs.
std::string LeadText(int lead) {
    if (lead == 0) {
        return "Scores are equal after first innings.\n\n";
    }
    const int side = CurrentTest->innings[lead > 0 ? 0 : 1].battingSide;
    const int runs = std::abs(lead);
    return Format("%s lead by %d run%s on first innings.\n\n", SideName(side).c_str(), runs,
                  Plural(runs));
}

void StartThirdInnings() {
    if (DaysUsedUp() || MatchDecidedIn(1)) {
        EndTestNow();
        return;
    }
    const int lead = Runs(0) - Runs(1);
    // A follow-on skips ChangeOver, so the side that has just batted stays in.
    if (FollowOnEnforced(lead)) {
        const std::string second = SideName(CurrentTest->innings[1].battingSide);
        const std::string need =
            Format("%s need %d runs to avoid an innings defeat.\n\n", second.c_str(), lead);
        if (AnyMatchLogOpen()) {
            const std::string first = SideName(CurrentTest->innings[0].battingSide);
            WriteToBothLogs(Format("%s have enforced the follow on.\n\n", first.c_str()));
            WriteToBothLogs(need);
        }
        // Added outside the log test, so the highlight appears even when no match log is open.
        AddHighlight(need);
        // The same side has to field again at once, so its fielders get a rest of 15 rather than
        // the 100 given after a change of sides.
        RestBeforeInnings(15);
    } else {
        ChangeOver();
        if (AnyMatchLogOpen()) {
            WriteToBothLogs(LeadText(lead));
        }
        RestBeforeInnings(100);
    }
    BeginInnings(2);
}

void StartFourthInnings() {
    if (DaysUsedUp() || MatchDecidedIn(2)) {
        EndTestNow();
        return;
    }
    // One more than drawing level: a need of 250 makes a target of 251. The stored value is
    // clamped to fit 16 unsigned bits, while the log line prints the unclamped one.
    const int target = FourthInningsNeed() + 1;
    Current.target = std::uint16_t(std::clamp(target, 0, 65535));
    // Must come before the log line, which takes the chasing side from sideBattingFirst.
    ChangeOver();
    RestBeforeInnings(100);
    if (AnyMatchLogOpen()) {
        WriteToBothLogs(Format("%s need %d run%s to win.\n\n",
                               SideName(Current.sideBattingFirst).c_str(), target, Plural(target)));
    }
    BeginInnings(3);
}

// Holds the total at the limits of 16 bits instead of letting it wrap: 32700 plus 700 stays at
// 32767.
void AddMatchPoints(std::int16_t& points, int change) {
    points = std::int16_t(std::clamp(points + change, -32768, 32767));
}

// Five wickets or more earn 20 a wicket, all ten a further 500; no wicket costs 3 a run.
void BookBowlingPoints(const InningsStructure& innings) {
    const int side = innings.fieldingSide & 1;
    for (int position = 0; position < 11; ++position) {
        const BowlerInnings& bowler = innings.bowlers[position];
        // A player who has not bowled keeps his points unchanged.
        if (bowler.balls == 0) {
            continue;
        }
        int change = 0;
        // Six wickets give 120 and ten give 200 + 500 = 700, while none for 40 runs gives -120.
        // One to four wickets change nothing.
        if (bowler.wickets >= 5) {
            change += 20 * bowler.wickets;
        }
        if (bowler.wickets >= 10) {
            change += 500;
        }
        if (bowler.wickets == 0) {
            change -= 3 * bowler.runs;
        }
        AddMatchPoints(CurrentTest->bowlingPoints[position][side], change);
    }
}

// The batsmen still in get the runs they made as batting points.
void BookNotOutRuns(const InningsStructure& innings) {
    const int side = innings.battingSide & 1;
    for (int position = 0; position < 11; ++position) {
        const BatsmanInnings& batsman = innings.batsmen[position];
        if (batsman.howOut == kNotOut) {
            AddMatchPoints(CurrentTest->battingPoints[position][side], batsman.runs);
        }
    }
}

// The partnership still going when the innings ended closes the fall of wickets.
void RecordUnbrokenPartnership(InningsStructure& innings) {
    const int striker = Current.striker;
    const int nonStriker = Current.nonStriker;
    // With ten wickets down no pair is left. A position above 10 means that no batsman is set, and
    // it must not be stored as one.
    if (innings.wickets >= 10 || striker > 10 || nonStriker > 10) {
        return;
    }
    // The wicket count is the next free index: with three down, entries 0 to 2 belong to fallen
    // wickets and entry 3 takes this pair.
    FallOfWicket& entry = innings.fallOfWickets[innings.wickets];
    // Neither man is out, so the two are simply stored with the lower position first, and the
    // unbroken mark tells the entry apart.
    entry.batsmanOut = std::uint8_t(std::min(striker, nonStriker));
    entry.otherBatsman = std::uint8_t(std::max(striker, nonStriker));
    entry.total = innings.runs;
    entry.unbroken = 1;
}

void AnnounceEndOfInnings(const InningsStructure& innings) {
    MatchText text;
    text << "End of innings:  " << SeriesSideNameView(innings.battingSide & 1) << "  "
         << int(innings.runs) << " ";
    if (innings.wickets >= 10) {
        text << "all out";
    } else {
        text << "for " << int(innings.wickets);
        if (innings.state == kInningsDeclared) {
            text << " declared";
        }
    }
    AddHighlight(text.view());
    WriteTimedCommentary(text.view());
    WriteCommentaryText("\n\n");
}

void ShowFinishedInnings() {
    const MatchScreen& screen = InstalledMatchScreen();
    ShowWhileWatched(screen.repaintScoreboardWindow);
    ShowWhileWatched(screen.drawScoreboard);
    ShowWhileWatched(screen.drawOverWindow, false);
    ShowWhileWatched(screen.runScoreboardBox);
}

// The finished innings' scorecard goes into each open match log.
void WriteScorecardToLogs() {
    for (std::FILE* log : {BallByBallFile, CommentaryFile}) {
        if (log != nullptr) {
            // The scorecard writer sends its text to OutputFile, so that is pointed at each log in
            // turn and cleared afterwards to keep later output out of the logs.
            OutputFile = log;
            WriteInningsScorecardText();
        }
    }
    OutputFile = nullptr;
}

// The ten minutes and two overs between innings, unless a break has just been taken or is
// reached in them. True when the close of the last day ended the Test meanwhile.
bool TakeChangeover() {
    // EndInnings has already raised the index, so this is the innings to come.
    const int next = Current.inningsIndex;
    // No changeover is needed after a stoppage, or when the side due to bat fourth is already
    // ahead and has nothing to chase.
    if (CurrentTest->playStopped != 0 || (next == 3 && FourthInningsNeed() < 0)) {
        return false;
    }
    bool breakTaken = false;
    // Looks ten minutes ahead: if lunch falls due 7 minutes from now it is taken at once, and the
    // changeover is not added on top.
    if (CheckSessionBreaks(breakTaken, kChangeoverMinutes)) {
        return true;
    }
    if (!breakTaken) {
        // Floored before the cast, so a minimum of 1 becomes 0 and not 65535.
        Current.minimumOversToday =
            std::uint16_t(std::max(0, Current.minimumOversToday - kChangeoverOvers));
        Current.timeOfDay = std::uint16_t(AddClockMinutes(Current.timeOfDay, kChangeoverMinutes));
    }
    return false;
}

} // namespace

void StartInnings(int inningsIndex) {
    switch (inningsIndex) {
    case 0:
        StartFirstInnings();
        return;
    case 1:
        StartSecondInnings();
        return;
    case 2:
        StartThirdInnings();
        return;
    case 3:
        StartFourthInnings();
        return;
    // An index outside 0-3 ends the Test.
    default:
        EndTestNow();
    }
}

void EndInnings() {
    if (CurrentTest == nullptr || CurrentInnings == nullptr) {
        return;
    }
    InningsStructure& innings = *CurrentInnings;
    BookBowlingPoints(innings);
    // Uses the current striker and non-striker, so it must run before the next innings resets
    // them.
    RecordUnbrokenPartnership(innings);
    BookNotOutRuns(innings);
    AnnounceEndOfInnings(innings);
    ShowFinishedInnings();
    WriteScorecardToLogs();
    // Raised before TakeChangeover, which reads it as the next innings. The local reference still
    // names the finished one, whose state is tested below.
    Current.inningsIndex = std::uint16_t(Current.inningsIndex + 1);
    if (Current.inningsIndex >= 4 || innings.state == kInningsTestDrawn ||
        innings.state == kInningsTestDecided) {
        EndTestNow();
        return;
    }
    if (TakeChangeover()) {
        EndTestNow();
        return;
    }
    CallIfInstalled(InstalledMatchScreen().hideInMatchControls);
    // The message carries the new index and the next innings starts from its handler, after this
    // function has returned.
    PostMainWindowMessage(WM_STARTINNINGS, Current.inningsIndex);
}
