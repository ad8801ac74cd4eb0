// The follow-on before the third innings: offered, decided by the captain, recorded and replayed.
#include "engine/follow_on.h"

#include <cstdint>

#include "data/state.h"
#include "engine/match_flow.h"
#include "engine/replay_log.h"
#include "engine/replay_values.h"
#include "engine/side_records.h"
#include "engine/text_format.h"
#include "platform/message_box.h"

namespace {

constexpr int kOversToEnforce = 31;

// The overs of the match not yet bowled, by the days and overs per day of the options.
int OversLeftInMatch() {
    const int perDay = Options.oversPerDay;
    // Days before the present one count as fully bowled, whatever was really bowled on them. With
    // 5 days of 90 overs, 20 overs into day 4, this gives 450 - (270 + 20) = 160.
    return Options.testDays * perDay - ((Current.day - 1) * perDay + Current.oversToday);
}

void TellEnforced(int side) {
    platform::ShowMessageBox(
        Format("%s have enforced the follow on.", SeriesSideName(side).c_str()), "Follow On");
}

// The control bits are tested in turn: a computer captain with 30 overs or fewer left falls
// through to the second test, and a side with neither bit set doesn't enforce.
bool CaptainEnforces(int side) {
    const std::uint16_t control = CurrentSeries.sideControl[side];
    if ((control & kComputerCaptain) != 0 && OversLeftInMatch() >= kOversToEnforce) {
        if (IsInteractivePlay()) {
            TellEnforced(side);
        }
        return true;
    }
    if ((control & kHumanCaptain) != 0) {
        return platform::ShowMessageBox("Do you wish to enforce the follow on?", "Follow On",
                                        platform::MessageButtons::YesNo,
                                        platform::MessageIcon::Question) ==
               platform::MessageResult::Yes;
    }
    return false;
}

} // namespace

// A lead equal to the limit is enough. A smaller one returns before the log is touched, so a
// replay must reach the same lead to stay in step with it.
bool FollowOnEnforced(int lead) {
    if (lead < Options.followOnRuns) {
        return false;
    }
    const int side = CurrentTest->innings[0].battingSide & 1;
    if (IsReplay()) {
        const bool enforced = ReadCheckedReplayByte(1, 0) == 1;
        if (enforced) {
            TellEnforced(side);
        }
        return enforced;
    }
    const bool enforced = CaptainEnforces(side);
    // A refusal is recorded as well, because the replay reads one byte whenever the lead is large
    // enough.
    AppendReplayByte(CurrentTest->replayLog, enforced ? 1 : 0);
    return enforced;
}
