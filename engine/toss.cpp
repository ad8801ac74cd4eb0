// The toss before the first innings: played, set by hand, or read back in a replay.
#include "engine/toss.h"

#include <cstdint>

#include "data/options_record.h"
#include "data/series_record.h"
#include "data/state.h"
#include "engine/match_flow.h"
#include "engine/random_generator.h"
#include "engine/replay_log.h"
#include "engine/replay_values.h"
#include "engine/state.h"
#include "engine/test_access.h"
#include "engine/text_format.h"
#include "engine/toss_boxes.h"
#include "platform/message_box.h"

namespace {

constexpr int kHome = 0;
constexpr int kAway = 1;

void ShowTossMessage(const char* text) {
    platform::ShowMessageBox(text, "The Toss");
}

void ShowTossResult() {
    const int winner = CurrentTest->tossWinner;
    char text[96];
    FormatText(text, sizeof text, "%.20s won the toss.\nThey have elected to %s.",
               SideSquad(winner).name, Current.sideBattingFirst == winner ? "bat" : "field");
    ShowTossMessage(text);
}

void ReplayToss() {
    const bool faultBefore = ReplayFault;
    const int winner = ReadCheckedReplayWord(1, kHome);
    const int battingFirst = ReadCheckedReplayWord(1, kHome);
    CurrentTest->tossWinner = std::uint16_t(winner);
    Current.sideBattingFirst = std::uint16_t(battingFirst);
    Current.sideFieldingFirst = std::uint16_t(1 - battingFirst);
    if (ReplayFault == faultBefore) {
        ShowTossResult();
    }
}

// The away side calls, the coin falls, and the winner chooses to bat or to field.
void TossTheCoin() {
    int call = 0;
    if (CurrentSeries.sideControl[kAway] == kHumanCaptain) {
        call = RunChooseTossBox();
    } else {
        call = Draw(2);
        if (IsInteractivePlay()) {
            char text[64];
            FormatText(text, sizeof text, "%.20s choose %s.", SideSquad(kAway).name,
                       call == 0 ? "Heads" : "Tails");
            ShowTossMessage(text);
        }
    }
    const int coin = Draw(2);
    const int winner = call == coin ? kAway : kHome;
    CurrentTest->tossWinner = std::uint16_t(winner);
    if (CurrentSeries.sideControl[winner] == kHumanCaptain) {
        const bool bats = RunWonTossBox() == 0;
        Current.sideBattingFirst = std::uint16_t(bats ? winner : 1 - winner);
        return;
    }
    // The computer fields on one draw in six, and always from very overcast weather on.
    const int draw = Draw(6);
    const bool fields = draw == 5 || Current.weather >= 30;
    Current.sideBattingFirst = std::uint16_t(fields ? 1 - winner : winner);
    if (IsInteractivePlay()) {
        ShowTossResult();
    }
}

} // namespace

void PlayToss() {
    if (IsReplay()) {
        ReplayToss();
        return;
    }
    Current.sideBattingFirst = 0;
    Current.sideFieldingFirst = 0;
    if ((Options.gameBits & kSelectToss) != 0) {
        RunTossSettingsBox();
    }
    // A toss set by hand has made the two sides differ.
    if (Current.sideBattingFirst == Current.sideFieldingFirst) {
        TossTheCoin();
    }
    Current.sideFieldingFirst = std::uint16_t(1 - Current.sideBattingFirst);
    AppendReplayWord(CurrentTest->replayLog, CurrentTest->tossWinner);
    AppendReplayWord(CurrentTest->replayLog, Current.sideBattingFirst);
}
