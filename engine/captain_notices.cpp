// The texts that announce the computer captain's bowling decisions, and where they go.
#include "engine/captain_notices.h"

#include <string_view>

#include "data/state.h"
#include "data/text_field.h"
#include "engine/ball_by_ball_lines.h"
#include "engine/highlights.h"
#include "engine/match_flow.h"
#include "engine/match_logs.h"
#include "engine/match_screen.h"
#include "engine/match_text.h"
#include "engine/test_access.h"
#include "engine/timed_commentary.h"
#include "platform/message_box.h"

namespace {

// Turns the bowling decisions into sentences and sends them to the message box, the match logs and
// the highlights. The two Announce functions at the end take the result structs of the bowling
// code and do nothing for a decision that was not made. The Format functions and BowlingChangeText
// only build text, from the fielding side's names and the current spell figures.
constexpr int kStartingDayBowlersMessageBit = 1;
constexpr int kChangeOfBowlerMessageBit = 2;
constexpr int kNewBallMessageBit = 13;

// Shows the notice in its box when a person watches and wants this kind of notice.
void ShowNotice(const char* text, const char* title, int messageBit) {
    // The constant is a bit number, not a mask: 13 tests the value 8192 in the options.
    if (IsInteractivePlay() && (Options.messageBits & (1u << messageBit)) != 0) {
        platform::ShowMessageBox(text, title);
    }
}

const char* DisplayName(int position) {
    return XIDisplayName(FieldingSide(), position);
}

} // namespace

void FormatStartingBowlers(char (&text)[kNoticeLength], int first, int second) {
    MatchText bowlers;
    // Cutting each name to 30 characters keeps the sentence to 21 + 30 + 3 + 30 + 1 = 85
    // characters, well inside a notice.
    bowlers << "Starting bowlers are " << Cut(DisplayName(first), 30) << " & "
            << Cut(DisplayName(second), 30) << ".";
    SetTextField(text, bowlers.view());
}

MatchText BowlingChangeText(int replaced, int newBowler) {
    // The figures must still be those of the finished spell, so this has to run before a new spell
    // is started for the replaced man. Starting his successor's spell does not touch them.
    const FielderSpell spell = Current.fielders[replaced];
    MatchText change;
    // Overs are written the cricket way, with odd balls after the point: 27 balls read 4.3 and 24
    // read 4.
    change << Cut(DisplayName(replaced), 30) << " [" << spell.spellBalls / 6;
    if (spell.spellBalls % 6 != 0) {
        change << "." << spell.spellBalls % 6;
    }
    change << "-" << spell.spellMaidens << "-" << spell.spellRuns << "-" << spell.spellWickets
           << "] has been replaced by " << Cut(DisplayName(newBowler), 30) << ".";
    return change;
}

void FormatNewBall(char (&text)[kNoticeLength]) {
    MatchText newBall;
    newBall << Cut(SideSquad(FieldingSide()).name, 21) << " have taken the new ball.";
    SetTextField(text, newBall.view());
}

namespace {

// The notices of a change, kept apart as most overs bring none.
[[gnu::cold]] void AnnounceNewBallTaken() {
    const MatchScreen& screen = InstalledMatchScreen();
    ShowAllWhileWatched(screen.drawScoreboard, screen.drawToolbarAndConditions);
    char text[kNoticeLength];
    FormatNewBall(text);
    ShowNotice(text, "New Ball", kNewBallMessageBit);
}

[[gnu::cold]] void AnnounceReplacedBowler(int replaced, int newBowler) {
    const MatchText change = BowlingChangeText(replaced, newBowler);
    ShowNotice(change.c_str(), "Bowling Change", kChangeOfBowlerMessageBit);
    WriteBallByBallEvent(change.view());
    AddHighlight(change.view());
    WriteTimedCommentary(change.view());
    WriteCommentaryText("\n");
}

} // namespace

void AnnounceBowlingChange(const BowlingChange& change) {
    if (change.newBallTaken) {
        AnnounceNewBallTaken();
    }
    // Tested apart from the new ball, as one over's end can bring both.
    if (change.bowlerReplaced) {
        AnnounceReplacedBowler(change.replacedBowler, change.newBowler);
    }
}

void AnnounceStartingBowlers(const StartingBowlers& bowlers) {
    if (!bowlers.chosen) {
        return;
    }
    char text[kNoticeLength];
    FormatStartingBowlers(text, bowlers.first, bowlers.second);
    ShowNotice(text, "New day bowlers", kStartingDayBowlersMessageBit);
    MatchText line;
    line << "\n" << std::string_view(text) << "\n";
    WriteBallByBallText(line.view());
    AddHighlight(text);
}
