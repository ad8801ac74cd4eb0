// The box in which a person's batting side picks its next batsman, and may declare.
#include "shell/new_batsman_box.h"

#include "data/none.h"
#include "data/state.h"
#include "engine/match_position.h"
#include "engine/test_access.h"
#include "engine/text_format.h"
#include "platform/controls.h"
#include "platform/dialog_placement.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "platform/windows.h"
#include "shell/player_words.h"

namespace {

// Control ids are a base plus the XI position: radios 100 to 110, class words 200 to 210.
// Subtracting the base gives the position back.
constexpr int kFirstRadio = 100;
constexpr int kFirstWord = 200;
constexpr int kDeclareBox = 140;
constexpr int kOkButton = 150;
constexpr int kPositions = 11;

// The position chosen while the box is open, 65535 for none.
std::uint16_t ChosenBatsman = kNone16;

// In or out: a batsman who has gone in cannot be chosen again.
bool HasBatted(int position) {
    // The batsman now at the wicket counts as having batted too, since his howOut is no longer
    // kDidNotBat.
    return CurrentInnings->batsmen[position].howOut != kDidNotBat;
}

// Declaring is offered once a ball of the innings has been bowled, while the side may declare.
bool DeclarationOffered() {
    return CurrentInnings->balls > 0 && DeclarationAllowed();
}

// Does not check the position itself; callers pass only one that has not batted. Position 3 ticks
// radio 103 and clears the rest of 100 to 110.
void Choose(platform::WindowId box, int position) {
    ChosenBatsman = std::uint16_t(position);
    platform::CheckRadioButton(box, kFirstRadio, kFirstRadio + kPositions - 1,
                               kFirstRadio + position);
}

void InitNewBatsmanBox(platform::WindowId box) {
    CentreDialog(box);
    const int side = BattingSide();
    // Must come before the loop, which takes an empty choice to mean that no default has been
    // found yet.
    ChosenBatsman = kNone16;
    for (int position = 0; position < kPositions; ++position) {
        platform::SetControlText(box, kFirstRadio + position, XIDisplayName(side, position));
        const int howOut = CurrentInnings->batsmen[position].howOut;
        // The class word is set for those still to bat and those not out; a dismissed batsman gets
        // none.
        if (howOut == kDidNotBat || howOut == kNotOut) {
            platform::SetControlText(box, kFirstWord + position,
                                     BattingClassWord(XIPlayer(side, position).battingClass));
        }
        platform::EnableControl(box, kFirstRadio + position, !HasBatted(position));
        platform::EnableControl(box, kFirstWord + position, !HasBatted(position));
        // The first position yet to bat becomes the default: with 0 to 3 used, 4 is chosen and
        // later ones leave it alone.
        if (IsNone16(ChosenBatsman) && !HasBatted(position)) {
            Choose(box, position);
        }
    }
    const bool offered = DeclarationOffered();
    if (offered) {
        platform::SetControlText(box, kDeclareBox, DeclarationText(BattingSideLead()));
    }
    platform::ShowControl(box, kDeclareBox, offered);
    platform::EnableControl(box, kDeclareBox, offered);
    if (!IsNone16(ChosenBatsman)) {
        platform::FocusControl(box, kFirstRadio + ChosenBatsman);
    }
}

// OK: a ticked declaration is asked once more, and a Yes declares the innings.
void ConfirmNewBatsman(platform::WindowId box) {
    // With nobody left to choose, OK does nothing and the box stays open.
    if (IsNone16(ChosenBatsman)) {
        return;
    }
    // The question is asked only if the box is ticked and declaring is still offered. A No skips
    // the declaration, yet the box still closes with the chosen batsman.
    if (platform::IsControlChecked(box, kDeclareBox) && DeclarationOffered() &&
        platform::ShowMessageBox("Are you sure you want to declare", "Declare Innings",
                                 platform::MessageButtons::YesNo) == platform::MessageResult::Yes) {
        CurrentInnings->state = kInningsDeclared;
    }
    platform::EndDialog(box, ChosenBatsman);
}

void NewBatsmanBoxProc(platform::WindowId box, const platform::Message& message) {
    switch (message.number) {
    case platform::kInitDialogMessage:
        InitNewBatsmanBox(box);
        break;
    case platform::kCommandMessage: {
        // The control id is in the low 16 bits of wParam.
        const int id = int(message.wParam & 0xFFFF);
        // The range is tested first, so HasBatted never indexes outside the eleven.
        if (id >= kFirstRadio && id < kFirstRadio + kPositions && !HasBatted(id - kFirstRadio)) {
            Choose(box, id - kFirstRadio);
        } else if (id == kDeclareBox) {
            platform::CheckControl(box, kDeclareBox, !platform::IsControlChecked(box, kDeclareBox));
        } else if (id == kOkButton) {
            ConfirmNewBatsman(box);
        }
        break;
    }
    case platform::kCloseMessage:
        // -1 because 0 is a valid position.
        platform::EndDialog(box, -1);
        break;
    default:
        break;
    }
}

} // namespace

int RunNewBatsmanBox() {
    const int chosen = platform::RunDialog("NewBatsmanBox", NewBatsmanBoxProc);
    ChosenBatsman = kNone16;
    return chosen;
}

std::string DeclarationText(int lead) {
    if (lead == 0) {
        return "Declare: Scores level";
    }
    // The sign moves into the word: -1 gives "Declare: Behind by 1 run".
    const int runs = lead > 0 ? lead : -lead;
    return Format("Declare: %s by %d run%s", lead > 0 ? "Ahead" : "Behind", runs,
                  runs == 1 ? "" : "s");
}
