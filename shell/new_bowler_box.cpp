// The box in which a person's fielding side picks the bowler of the next over, and may take the
// new ball.
#include "shell/new_bowler_box.h"

#include <string>

#include "data/none.h"
#include "data/state.h"
#include "engine/new_ball.h"
#include "engine/test_access.h"
#include "platform/controls.h"
#include "platform/dialog_placement.h"
#include "platform/dialogs.h"
#include "platform/windows.h"
#include "shell/player_words.h"
#include "shell/state.h"

namespace {

constexpr int kFirstRadio = 100;
constexpr int kFatigueColumn = 200;
constexpr int kTypeColumn = 300;
constexpr int kOversColumn = 400;
constexpr int kMaidensColumn = 500;
constexpr int kRunsColumn = 600;
constexpr int kWicketsColumn = 700;
constexpr int kNewBallBox = 140;
constexpr int kOkButton = 150;
constexpr int kPositions = 11;
constexpr int kKeeperType = -1;
// The age at which this box offers the new ball, whatever the match option says.
constexpr int kNewBallOvers = 80;

// The position chosen while the box is open, 65535 for none.
std::uint16_t ChosenBowler = kNone16;

// The bowler who may not bowl the next over: the one who bowled the last, or, while the opening
// pair is being chosen, the one chosen first.
int BarredBowler() {
    if (!IsNone16(Current.otherBowler)) {
        return Current.otherBowler;
    }
    return Current.bowler;
}

bool IsKeeper(int position) {
    return position == CurrentInnings->keeper ||
           XIPlayer(FieldingSide(), position).bowlingType == kKeeperType;
}

bool MayBowl(int position) {
    return !IsKeeper(position) && position != BarredBowler();
}

// The bowler proposed as the box opens: the first of the side's bowling order for the first
// over, the next one for the second, afterwards the bowler due.
int ProposedBowler() {
    const int side = FieldingSide() & 1;
    const bool first = !IsNone16(Current.bowler);
    const bool other = !IsNone16(Current.otherBowler);
    if (first && other) {
        return Current.bowler;
    }
    if (!first && !other) {
        return Current.bowlerList[0][side];
    }
    const int second = Current.bowlerList[1][side];
    return second == BarredBowler() ? Current.bowlerList[0][side] : second;
}

// The new ball can be taken only between overs: the log then has a place to keep it.
bool NewBallOffered() {
    return Current.ballOvers >= kNewBallOvers && IsBetweenOvers();
}

void ShowNumber(platform::WindowId box, int id, int value) {
    platform::SetControlText(box, id, std::to_string(value));
}

void ShowFielder(platform::WindowId box, int position) {
    const int side = FieldingSide();
    const PlayerStructure& player = XIPlayer(side, position);
    platform::SetControlText(box, kFirstRadio + position, XIDisplayName(side, position));
    platform::SetControlText(box, kFatigueColumn + position,
                             FitnessWord(Current.fielders[position].fatigue));
    platform::SetControlText(
        box, kTypeColumn + position,
        BowlingTypeWord(IsKeeper(position) ? kKeeperType : player.bowlingType));
    const BowlerInnings figures = CurrentInnings->bowlers[position];
    if (figures.balls > 0) {
        ShowNumber(box, kOversColumn + position, figures.balls / 6);
        ShowNumber(box, kMaidensColumn + position, figures.maidens);
        ShowNumber(box, kRunsColumn + position, figures.runs);
        ShowNumber(box, kWicketsColumn + position, figures.wickets);
    }
    const bool enabled = MayBowl(position);
    for (const int column : {kFirstRadio, kFatigueColumn, kTypeColumn, kOversColumn, kMaidensColumn,
                             kRunsColumn, kWicketsColumn}) {
        platform::EnableControl(box, column + position, enabled);
    }
}

void Choose(platform::WindowId box, int position) {
    ChosenBowler = std::uint16_t(position);
    platform::CheckRadioButton(box, kFirstRadio, kFirstRadio + kPositions - 1,
                               kFirstRadio + position);
}

void InitNewBowlerBox(platform::WindowId box) {
    CentreDialog(box);
    ChosenBowler = kNone16;
    for (int position = 0; position < kPositions; ++position) {
        ShowFielder(box, position);
    }
    const int proposed = ProposedBowler();
    if (proposed >= 0 && proposed < kPositions && MayBowl(proposed)) {
        Choose(box, proposed);
        platform::FocusControl(box, kFirstRadio + proposed);
    }
    const bool offered = NewBallOffered();
    platform::ShowControl(box, kNewBallBox, offered);
    platform::EnableControl(box, kNewBallBox, offered);
}

void ConfirmNewBowler(platform::WindowId box) {
    if (IsNone16(ChosenBowler)) {
        return;
    }
    if (platform::IsControlChecked(box, kNewBallBox) && NewBallOffered()) {
        TakePersonsNewBall();
    }
    platform::EndDialog(box, ChosenBowler);
}

void NewBowlerBoxProc(platform::WindowId box, const platform::Message& message) {
    switch (message.number) {
    case platform::kInitDialogMessage:
        InitNewBowlerBox(box);
        break;
    case platform::kCommandMessage: {
        const int id = int(message.wParam & 0xFFFF);
        if (id >= kFirstRadio && id < kFirstRadio + kPositions && MayBowl(id - kFirstRadio)) {
            Choose(box, id - kFirstRadio);
        } else if (id == kNewBallBox) {
            platform::CheckControl(box, kNewBallBox, !platform::IsControlChecked(box, kNewBallBox));
        } else if (id == kOkButton) {
            ConfirmNewBowler(box);
        }
        break;
    }
    case platform::kCloseMessage:
        platform::EndDialog(box, -1);
        break;
    default:
        break;
    }
}

} // namespace

int RunNewBowlerBox() {
    const int chosen = platform::RunDialog("NewBowlerBox", NewBowlerBoxProc);
    ChosenBowler = kNone16;
    return chosen;
}

bool IsBetweenOvers() {
    return WaitingForClick == 1 && Current.legalBalls == 0 && DeliveryStepCount == 0;
}
