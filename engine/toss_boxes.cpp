// The boxes of the toss: the toss set by hand, a person's call and a person's choice on winning.
#include "engine/toss_boxes.h"

#include <cstdint>
#include <string_view>

#include "data/state.h"
#include "data/text_field.h"
#include "engine/test_access.h"
#include "platform/controls.h"
#include "platform/dialog_placement.h"
#include "platform/dialogs.h"
#include "platform/windows.h"

namespace {

// Runs the modal boxes that settle the toss by hand or ask a captain. The settings box fills its
// radio buttons when it opens and, on OK, turns them into the winner and the two sides in the
// match state. The two-way boxes share one procedure, write nothing themselves and hand back 0 or
// 1. The winner's box takes its caption from the recorded toss winner, so that winner must be set
// before it runs.
constexpr int kOkButton = 150;
constexpr int kCancelButton = 151;
constexpr int kHomeWins = 100;
constexpr int kAwayWins = 101;
constexpr int kBat = 200;
constexpr int kBowl = 201;
// The two push buttons of a call or a choice.
constexpr int kFirstChoice = 200;
constexpr int kSecondChoice = 201;

void TossSettingsBoxProc(platform::WindowId box, const platform::Message& message) {
    switch (message.number) {
    case platform::kInitDialogMessage:
        platform::SetControlText(box, kHomeWins, TextOfField(SideSquad(0).name));
        platform::SetControlText(box, kAwayWins, TextOfField(SideSquad(1).name));
        // Both pairs start with one button checked, so OK finds an answer in each pair even if
        // nothing was clicked.
        platform::CheckRadioButton(box, kHomeWins, kAwayWins, kHomeWins);
        platform::CheckRadioButton(box, kBat, kBowl, kBat);
        CentreDialog(box);
        platform::FocusControl(box, kOkButton);
        break;
    case platform::kCommandMessage:
        // The control id is in the low 16 bits; the mask drops whatever is packed above it.
        switch (message.wParam & 0xFFFF) {
        case kHomeWins:
        case kAwayWins:
            platform::CheckRadioButton(box, kHomeWins, kAwayWins, int(message.wParam & 0xFFFF));
            break;
        case kBat:
        case kBowl:
            platform::CheckRadioButton(box, kBat, kBowl, int(message.wParam & 0xFFFF));
            break;
        case kOkButton: {
            // The winner is a side number, 0 for home and 1 for away, matching the squads named on
            // the buttons.
            const int winner = platform::IsControlChecked(box, kHomeWins) ? 0 : 1;
            const bool bats = platform::IsControlChecked(box, kBat);
            CurrentTest->tossWinner = std::uint16_t(winner);
            // The sides are 0 and 1, so 1 - x is the other one. If the away side (1) wins and
            // bowls, side 1 - 1 = 0 bats first and side 1 fields first.
            Current.sideBattingFirst = std::uint16_t(bats ? winner : 1 - winner);
            Current.sideFieldingFirst = std::uint16_t(1 - Current.sideBattingFirst);
            platform::EndDialog(box, 1);
            break;
        }
        case kCancelButton:
            platform::EndDialog(box, 0);
            break;
        default:
            break;
        }
        break;
    case platform::kCloseMessage:
        platform::EndDialog(box, 0);
        break;
    default:
        break;
    }
}

// A box of two push buttons captioned with a squad's name; the result is 0 for the
// first, 1 for the second. Closing it from its title bar is ignored.
int RunTwoWayChoice(std::string_view templateName, int side) {
    return platform::RunDialog(
        templateName, [side](platform::WindowId box, const platform::Message& message) {
            switch (message.number) {
            case platform::kInitDialogMessage:
                platform::SetWindowText(box, TextOfField(SideSquad(side).name));
                CentreDialog(box);
                platform::FocusControl(box, kFirstChoice);
                break;
            case platform::kCommandMessage:
                if ((message.wParam & 0xFFFF) == kFirstChoice) {
                    platform::EndDialog(box, 0);
                } else if ((message.wParam & 0xFFFF) == kSecondChoice) {
                    platform::EndDialog(box, 1);
                }
                break;
            default:
                break;
            }
        });
}

} // namespace

void RunTossSettingsBox() {
    platform::RunDialog("TossSettingsBox", TossSettingsBoxProc);
}

int RunChooseTossBox() {
    // Side 1, the away side, only supplies the caption here; the call is returned and not stored.
    return RunTwoWayChoice("ChooseTossBox", 1);
}

int RunWonTossBox() {
    return RunTwoWayChoice("WonTossBox", CurrentTest->tossWinner);
}
