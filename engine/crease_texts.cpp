// The texts of what happens at the crease: the declaration question, dismissals, a bowler's five
// wickets, a batsman's fifties and a partnership's fifties.
#include "engine/crease_texts.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "data/state.h"
#include "data/test_ordinal.h"
#include "engine/ball_by_ball_lines.h"
#include "engine/highlights.h"
#include "engine/match_flow.h"
#include "engine/match_logs.h"
#include "engine/match_text.h"
#include "engine/replay_log.h"
#include "engine/state.h"
#include "engine/test_access.h"
#include "engine/text_format.h"
#include "engine/timed_commentary.h"
#include "platform/message_box.h"

namespace {

// The values are bit positions, not masks: Shows() shifts 1 left by them, so kFiveWicketsMessage,
// 10, tests the mask 1024 of Options.messageBits. A new value here makes a notice follow another
// of the player's options.
enum MessageBit {
    kBattingMilestoneMessage = 3,
    kPartnershipMessage = 4,
    kFallOfWicketMessage = 9,
    kFiveWicketsMessage = 10,
};

// A notice needs both interactive play and its option bit. This governs the message boxes alone:
// callers write their logs and highlights whatever it answers.
bool Shows(int bit) {
    return IsInteractivePlay() && (Options.messageBits & (1u << bit)) != 0;
}

void ShowNotice(const std::string& text, const char* caption) {
    platform::ShowMessageBox(text, caption);
}

// Goes by a count that is not negative; LeadQuestion() therefore passes -lead for a side that is
// behind.
const char* RunsWord(int runs) {
    return runs > 1 ? "s" : "";
}

std::string AheadQuestion(int runs) {
    return Format("You are ahead by %d run%s.\nDo you want to declare?", runs, RunsWord(runs));
}

// The lead is signed, as the batting side sees it: -35 gives "You are behind by 35 runs."
std::string LeadQuestion(int lead) {
    if (lead > 0) {
        return AheadQuestion(lead);
    }
    if (lead < 0) {
        return Format("You are behind by %d run%s.\nDo you want to declare?", -lead,
                      RunsWord(-lead));
    }
    return "The scores are level.\nDo you want to declare?";
}

// The question with the lead of the side batting in the second or third innings; in the first
// the runs are the lead, and so are they in the fourth, which has none of its own.
std::string DeclarationQuestion() {
    // The Test's innings lie in the order they were played, whichever side batted, so the third
    // innings has to look up whose the second was.
    const InningsStructure* innings = CurrentTest->innings;
    const int runs = CurrentInnings->runs;
    switch (Current.inningsIndex) {
    case 1:
        // Only the other side's first innings stands against this one: 250 now against 300 is a
        // lead of -50.
        return LeadQuestion(runs - innings[0].runs);
    case 2:
        // When the second innings was this side's too, it is batting twice running after following
        // on, and innings[1] is its own. With 400 and 150 before it, 300 now makes 300 + 150 - 400
        // = 50 ahead; had the side batted first instead, 300 + 400 - 150 = 550.
        return LeadQuestion(innings[1].battingSide == CurrentInnings->battingSide
                                ? runs + innings[1].runs - innings[0].runs
                                : runs + innings[0].runs - innings[1].runs);
    default:
        return AheadQuestion(runs);
    }
}

MatchText HowOutText(const BatsmanInnings& batsman, int fieldingSide) {
    // Positions in the eleven run from 0 to 10. A higher one stands for no bowler, so it must not
    // be looked up, and the name stays empty.
    const char* bowler = batsman.bowler < 11 ? XIDisplayName(fieldingSide, batsman.bowler) : "";
    MatchText text;
    switch (batsman.howOut) {
    case kBowled:
        text << "b  " << bowler;
        break;
    case kLbw:
        text << "lbw  b  " << bowler;
        break;
    case kCaught:
        // The bowler took the catch himself, so one name serves for both.
        if (batsman.fielder == batsman.bowler) {
            text << "ct  &  b  " << bowler;
        } else {
            text << "ct  " << XIDisplayName(fieldingSide, batsman.fielder) << "  b  " << bowler;
        }
        break;
    case kStumped:
        text << "st  " << XIDisplayName(fieldingSide, batsman.fielder) << "  b  " << bowler;
        break;
    // Whatever is not named above reads as a run out, so a further way of getting out needs its
    // own case here.
    default:
        text << "run out";
        break;
    }
    return text;
}

// The ball-by-ball text is the highlight too.
void WriteToBothLogs(std::string_view ballByBall, std::string_view commentary) {
    WriteBallByBallBreak(ballByBall);
    AddHighlight(ballByBall);
    WriteTimedCommentary(commentary);
    WriteCommentaryText("\n");
}

// Expects the wicket to be in the bowler's figures already and a position below 11, which
// WriteDismissalText() checks. The test is for five or more, so the sixth and later wickets bring
// the text again with the new figures.
void WriteFiveWickets(int bowlerPosition) {
    const BowlerInnings figures = CurrentInnings->bowlers[bowlerPosition];
    if (figures.wickets < 5) {
        return;
    }
    MatchText text;
    // Overs are written as whole overs and odd balls, not as a decimal: 137 balls give 22.5.
    text << XIDisplayName(CurrentInnings->fieldingSide, bowlerPosition) << "    "
         << int(figures.balls / 6) << "." << int(figures.balls % 6) << " - " << int(figures.maidens)
         << " - " << int(figures.runs) << " - " << int(figures.wickets);
    // The logs' texts with their line ends are made only while the logs are open.
    if (BallByBallFile != nullptr) {
        WriteBallByBallText("\n" + std::string(text.view()) + "\n");
    }
    // The highlight takes the bare text, whether or not a log is open.
    AddHighlight(text.view());
    if (CommentaryFile != nullptr) {
        WriteTimedCommentary(std::string(text.view()) + "\n");
    }
    if (Shows(kFiveWicketsMessage)) {
        ShowNotice(std::string(text.view()), "Bowling Achievement");
    }
}

} // namespace

bool ConfirmDeclaration() {
    // The first two innings of a Test are the sides' first ones even when a side follows on, so
    // indexes 0 and 1 are "1st" and later ones "2nd".
    const std::string title = Format("%s %s Innings", SideSquad(CurrentInnings->battingSide).name,
                                     Current.inningsIndex < 2 ? "1st" : "2nd");
    // Nothing has been changed up to here, so any answer but Yes leaves the innings and the replay
    // log as they were.
    if (platform::ShowMessageBox(DeclarationQuestion(), title, platform::MessageButtons::YesNo,
                                 platform::MessageIcon::Question) != platform::MessageResult::Yes) {
        return false;
    }
    // The marker lets a replay declare at the same point: PlayDelivery() looks for it before it
    // counts a ball. A computer side's declaration leaves the same marker and innings state.
    AppendReplayByte(CurrentTest->replayLog, kDeclarationMarker);
    CurrentInnings->state = kInningsDeclared;
    return true;
}

// Works from finished records: the batsman's innings, the bowler's figures and
// Current.lastBatsmanOut must all hold the wicket before this is called.
void WriteDismissalText() {
    const int position = XIPositionOf(Current.lastBatsmanOut);
    const BatsmanInnings batsman = CurrentInnings->batsmen[position];
    const char* name = XIDisplayName(CurrentInnings->battingSide, position);
    const MatchText howOut = HowOutText(batsman, CurrentInnings->fieldingSide);
    if (Shows(kFallOfWicketMessage)) {
        ShowNotice(Format("%s    %s    %d\nBalls  %d    4's  %d    6's  %d", name, howOut.c_str(),
                          batsman.runs, batsman.balls, batsman.fours, batsman.sixes),
                   "Fall of Wicket");
    }
    if (BallByBallFile != nullptr) {
        WriteBallByBallText(Format("%s  %s  %d\nBalls %d  4's %d  6's %d", name, howOut.c_str(),
                                   batsman.runs, batsman.balls, batsman.fours, batsman.sixes));
        WriteBallByBallText("\n");
    }
    // Made even with no log open, as it is also the highlight.
    MatchText commentary;
    commentary << name << "  " << howOut.view() << "  " << batsman.runs << "\n       Balls "
               << batsman.balls << "  4's " << batsman.fours << "  6's " << batsman.sixes;
    WriteTimedCommentary(commentary.view());
    WriteCommentaryText("\n");
    AddHighlight(commentary.view());
    // A run out is not credited to the bowler; without this test, one off a bowler who already has
    // five wickets could announce his figures again. The range test keeps the position inside the
    // bowlers' array.
    if (batsman.howOut != kRunOut && batsman.bowler < 11) {
        WriteFiveWickets(batsman.bowler);
    }
}

// Does not check the score itself; the caller decides when a milestone is reached. Call it while
// Current.striker is still the batsman who scored, or it reports his partner.
void WriteBattingMilestone() {
    const int position = XIPositionOf(Current.striker);
    const BatsmanInnings batsman = CurrentInnings->batsmen[position];
    const char* name = XIDisplayName(CurrentInnings->battingSide, position);
    if (Shows(kBattingMilestoneMessage)) {
        ShowNotice(Format("%s    not out    %d\nBalls  %d    4's  %d    6's  %d", name,
                          batsman.runs, batsman.balls, batsman.fours, batsman.sixes),
                   "Batting Achievement");
    }
    MatchText text;
    text << name << "  not out  " << batsman.runs << "  Balls  " << batsman.balls << "   4's "
         << batsman.fours << "  6's  " << batsman.sixes;
    WriteToBothLogs(text.view(), text.view());
}

// WritePartnershipMilestone() has already made the check and worked out the total. The bracketed
// figures are each batsman's whole score, while the partnership counts only runs since the last
// wicket, so they need not add up: batsmen on 80 and 30 may have put on 50.
[[gnu::cold]] void WritePartnershipTexts(int partnership) {
    const InningsStructure& innings = *CurrentInnings;
    const int first = XIPositionOf(Current.shownBatsmen[0]);
    const int second = XIPositionOf(Current.shownBatsmen[1]);
    const char* firstName = XIDisplayName(innings.battingSide, first);
    const char* secondName = XIDisplayName(innings.battingSide, second);
    const int firstRuns = innings.batsmen[first].runs;
    const int secondRuns = innings.batsmen[second].runs;
    if (Shows(kPartnershipMessage)) {
        ShowNotice(Format("Partnership between %s [%d] &\n%s [%d] is now worth %d runs.", firstName,
                          firstRuns, secondName, secondRuns, partnership),
                   "Batting Achievement");
    }
    // Unlike the commentary's wording, this one is needed with both logs closed, since
    // WriteToBothLogs() makes it the highlight.
    MatchText ballByBall;
    ballByBall << "Partnership between " << firstName << " [" << firstRuns << "] & " << secondName
               << " [" << secondRuns << "]\nis now worth " << partnership << " runs.";
    // The commentary's own wording is made only while there is a commentary to take it.
    const std::string commentary =
        CommentaryFile == nullptr
            ? std::string()
            : Format("Partnership between %s [%d] & %s [%d]\n       is now worth %d runs.",
                     firstName, firstRuns, secondName, secondRuns, partnership);
    WriteToBothLogs(ballByBall.view(), commentary);
}
