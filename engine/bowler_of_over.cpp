// The bowler of a new over: recorded or read back, his spell, the bowling change it makes, and
// his place in the innings' and the side's lists of bowlers.
#include "engine/bowler_of_over.h"

#include <string_view>

#include "data/none.h"
#include "data/state.h"
#include "engine/ball_by_ball_lines.h"
#include "engine/highlights.h"
#include "engine/match_flow.h"
#include "engine/match_logs.h"
#include "engine/match_screen.h"
#include "engine/match_text.h"
#include "engine/replay_log.h"
#include "engine/replay_values.h"
#include "engine/test_access.h"
#include "engine/timed_commentary.h"
#include "platform/message_box.h"

namespace {

constexpr int kChangeOfBowlerMessageBit = 2;

void ClearSpell(FielderSpell& spell, bool withOvers) {
    if (withOvers) {
        spell.spellOvers = 0;
    }
    ClearSpellFigures(spell);
}

void AnnounceChange(int due, int bowler) {
    ClearSpell(Current.fielders[bowler], false);
    if (IsInteractivePlay()) {
        if (const auto draw = InstalledMatchScreen().drawBowlers) {
            draw();
        }
    }
    const int side = CurrentInnings->fieldingSide;
    MatchText change;
    change << XIDisplayName(side, due) << " has been replaced by " << XIDisplayName(side, bowler)
           << ".";
    const std::string_view text = change.view();
    if (IsInteractivePlay() && (Options.messageBits & (1u << kChangeOfBowlerMessageBit)) != 0) {
        platform::ShowMessageBox(text, "Bowling Change");
    }
    WriteBallByBallEvent(text);
    AddHighlight(text);
    WriteTimedCommentary(text);
    WriteCommentaryText("\n");
}

// Adds the bowler to a list of bowler places, 65535 for an empty one, unless he is in it or it
// is full.
template <class Entry, class At> void AddToList(int count, int bowler, At at) {
    for (int i = 0; i < count; ++i) {
        const Entry entry = at(i);
        if (entry == Entry(bowler)) {
            return;
        }
        if (IsNone16(entry)) {
            at(i) = Entry(bowler);
            return;
        }
    }
}

} // namespace

void ChangeBowler() {
    ReplayLog& log = CurrentTest->replayLog;
    if (IsReplay()) {
        Current.bowler = std::uint16_t(ReadCheckedReplayByte(10, Current.bowler % 11));
    } else {
        AppendReplayByte(log, Current.bowler);
    }
    const int bowler = XIPositionOf(Current.bowler);
    FielderSpell& spell = Current.fielders[bowler];
    if (Current.oversToday < 2) {
        ClearSpell(spell, true);
    }
    if (Current.bowler != Current.comingBowler && CurrentInnings->balls >= 12) {
        AnnounceChange(Current.comingBowler, bowler);
    }
    // One who has bowled a ball of the innings was put in its bowling order at the start of that
    // over (unless it was full), and nothing takes him out of it.
    if (CurrentInnings->bowlers[bowler].balls == 0) {
        AddToList<std::int16_t>(
            10, bowler, [](int i) -> std::int16_t& { return CurrentInnings->bowlingOrder[i]; });
    }
    const int side = CurrentInnings->fieldingSide & 1;
    AddToList<std::uint16_t>(
        10, bowler, [side](int i) -> std::uint16_t& { return Current.bowlerList[i][side]; });
}
