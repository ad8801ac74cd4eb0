// The box in which the captains set the team aggression of the batting and the fielding side.
#include "shell/team_factor_box.h"

#include <string>

#include "data/options_record.h"
#include "data/state.h"
#include "data/text_field.h"
#include "engine/side_control.h"
#include "engine/test_access.h"
#include "platform/controls.h"
#include "platform/dialog_placement.h"
#include "platform/dialogs.h"
#include "platform/windows.h"
#include "shell/aggression_bar.h"

namespace {

// Puts two scroll bars in a modal box, one for each side's team aggression. Initialising copies
// both values from Current into the bars, whose positions are the working values from then on.
// Scroll requests move a bar and leave Current alone. OK copies both positions back and ends with
// 1, while closing ends with 0 and drops them.
constexpr int kBattingBar = 100;
constexpr int kFieldingBar = 101;
constexpr int kOkButton = 150;

void InitTeamFactorBox(platform::WindowId box) {
    CentreDialog(box);
    // teamAggression is kept by side, not by role, so the roles are turned into side numbers
    // first. The array is in bar order: bar 101 takes values[1], the fielding side's.
    const int values[2] = {Current.teamAggression[BattingSide() & 1],
                           Current.teamAggression[FieldingSide() & 1]};
    for (int bar = kBattingBar; bar <= kFieldingBar; ++bar) {
        platform::SetScrollRange(box, bar, 0, kMostAggressive);
        platform::SetScrollPosition(box, bar, values[bar - kBattingBar]);
    }
    platform::FocusControl(box, kOkButton);
}

void ApplyTeamFactorBox(platform::WindowId box) {
    // Both bars are written back, even a computer side's: ScrollTeamFactor refuses to move that
    // bar, so it still holds the value it was given at the start.
    Current.teamAggression[BattingSide() & 1] =
        std::uint16_t(platform::ScrollPosition(box, kBattingBar));
    Current.teamAggression[FieldingSide() & 1] =
        std::uint16_t(platform::ScrollPosition(box, kFieldingBar));
}

void TeamFactorBoxProc(platform::WindowId box, const platform::Message& message) {
    switch (message.number) {
    case platform::kInitDialogMessage:
        InitTeamFactorBox(box);
        break;
    case platform::kPaintMessage:
        PaintTeamFactorCaptions(box);
        break;
    case platform::kHorizontalScrollMessage:
        // lParam carries the bar's id here, which ScrollTeamFactor compares with 100 and 101.
        ScrollTeamFactor(box, platform::ScrollRequestOf(message),
                         platform::ScrollPositionOf(message), message.lParam);
        break;
    case platform::kCommandMessage:
        // The control id is the low 16 bits of wParam; the high bits hold the notification code
        // and must be masked off.
        if ((message.wParam & 0xFFFF) == kOkButton) {
            ApplyTeamFactorBox(box);
            platform::EndDialog(box, 1);
        }
        break;
    case platform::kCloseMessage:
        platform::EndDialog(box, 0);
        break;
    default:
        break;
    }
}

} // namespace

int RunTeamFactorBox(int force) {
    // Skipping the box gives the same answer as OK. A force value other than 1 does not override
    // the option.
    if ((Options.messageBits & kNoAutomaticAggressionBoxes) != 0 && force != 1) {
        return 1;
    }
    return platform::RunDialog("TeamFactorBox", TeamFactorBoxProc) == 1 ? 1 : 0;
}

void ScrollTeamFactor(platform::WindowId box, platform::ScrollRequest request, int position,
                      int bar) {
    if (bar != kBattingBar && bar != kFieldingBar) {
        return;
    }
    if (IsComputerSide(bar == kBattingBar ? (BattingSide() & 1) : (FieldingSide() & 1))) {
        return;
    }
    // The step starts from the bar's position rather than from Current, so successive requests add
    // up before OK.
    platform::SetScrollPosition(
        box, bar, AggressionAfterScroll(platform::ScrollPosition(box, bar), request, position));
}

void PaintTeamFactorCaptions(platform::WindowId box) {
    PaintBarCaptions(box, kBattingBar,
                     {std::string(TextOfField(SideSquad(BattingSide() & 1).name)) + " - Batting",
                      std::string(TextOfField(SideSquad(FieldingSide() & 1).name)) + " - Bowling"});
}
