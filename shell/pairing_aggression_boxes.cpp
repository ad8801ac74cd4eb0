// The boxes in which a person sets how boldly each batsman at the crease plays each current
// bowler, and how boldly each of those bowlers attacks each batsman.
#include "shell/pairing_aggression_boxes.h"

#include <cstdint>
#include <string>
#include <vector>

#include "data/none.h"
#include "data/options_record.h"
#include "data/state.h"
#include "engine/test_access.h"
#include "platform/controls.h"
#include "platform/dialog_placement.h"
#include "platform/dialogs.h"
#include "platform/windows.h"
#include "shell/aggression_bar.h"

namespace {

// Both boxes run through one dialog procedure, told apart by a FactorBox value. RunFactorBox takes
// the pairings at the crease once, fills the unset ones from Options and gives the same snapshot
// to each message handler, so a bar means the same pairing when it is positioned, captioned and
// stored. Values go from Current into the bars when the box opens and come back only on OK.
constexpr int kFirstBar = 100;
constexpr int kBars = 4;
constexpr int kProtectNeither = 104;
constexpr int kProtectFirst = 105;
constexpr int kProtectSecond = 106;
constexpr int kOkButton = 150;

enum class FactorBox { Batting, Bowling };

// The two batsmen at the crease in the order the scoreboard shows them, and the bowler due with
// the other current bowler: the positions the over and the wicket read their pairings at.
struct CreasePairings {
    int batsmen[2];
    int bowlers[2];
};

CreasePairings PairingsAtCrease() {
    // The remainder brings each number into 0 to 10, the range in which the aggression tables and
    // the name lookups are indexed here; 14 becomes 3, for example.
    return {{Current.shownBatsmen[0] % 11, Current.shownBatsmen[1] % 11},
            {Current.bowler % 11, Current.otherBowler % 11}};
}

// The batting box's bars run batsman by batsman, each against the bowler due and then the other;
// the bowling box's run bowler by bowler, each to batsman 1 and then batsman 2.
struct BarPairing {
    int batsman;
    int bowler;
};

BarPairing PairingOfBar(FactorBox kind, const CreasePairings& crease, int bar) {
    // The half picks the player a pair of bars shares and the remainder picks his opponent. Bar 2
    // gives major 1 and minor 0: the second batsman against the bowler due in the batting box, the
    // other bowler to the first batsman in the bowling box.
    const int major = bar / 2;
    const int minor = bar % 2;
    if (kind == FactorBox::Batting) {
        return {crease.batsmen[major], crease.bowlers[minor]};
    }
    return {crease.batsmen[minor], crease.bowlers[major]};
}

std::uint16_t AggressionOf(FactorBox kind, BarPairing pairing) {
    // The two tables are indexed in opposite orders, batting by batsman first and bowling by
    // bowler first. SetAggression must keep to the same orders, or a value would be stored under
    // another pairing.
    return kind == FactorBox::Batting
               ? Current.setBattingAggression[pairing.batsman][pairing.bowler]
               : Current.setBowlingAggression[pairing.bowler][pairing.batsman];
}

void SetAggression(FactorBox kind, BarPairing pairing, int value) {
    if (kind == FactorBox::Batting) {
        Current.setBattingAggression[pairing.batsman][pairing.bowler] = std::uint16_t(value);
    } else {
        Current.setBowlingAggression[pairing.bowler][pairing.batsman] = std::uint16_t(value);
    }
}

void FillUnsetPairings(FactorBox kind, const CreasePairings& crease) {
    const int value = kind == FactorBox::Batting ? Options.playerBattingAggression
                                                 : Options.playerBowlingAggression;
    for (int bar = 0; bar < kBars; ++bar) {
        const BarPairing pairing = PairingOfBar(kind, crease, bar);
        // Only a pairing without a value takes the default, so a setting made earlier for the same
        // two players survives the box being opened again.
        if (IsNone16(AggressionOf(kind, pairing))) {
            SetAggression(kind, pairing, value);
        }
    }
}

const char* BatsmanName(int position) {
    // The mask reduces the side to 0 or 1 before it selects an eleven.
    return XIDisplayName(BattingSide() & 1, position);
}

const char* BowlerName(int position) {
    return XIDisplayName(FieldingSide() & 1, position);
}

std::string BarCaption(FactorBox kind, const CreasePairings& crease, int bar) {
    const BarPairing pairing = PairingOfBar(kind, crease, bar);
    if (kind == FactorBox::Batting) {
        return std::string(BatsmanName(pairing.batsman)) + " facing " + BowlerName(pairing.bowler);
    }
    return std::string(BowlerName(pairing.bowler)) + " to " + BatsmanName(pairing.batsman);
}

// The radio button of the protected batsman; one who has left the crease protects nobody.
int ProtectionButton(const CreasePairings& crease) {
    if (Current.protectedBatsman == crease.batsmen[0]) {
        return kProtectFirst;
    }
    if (Current.protectedBatsman == crease.batsmen[1]) {
        return kProtectSecond;
    }
    return kProtectNeither;
}

// The reverse of ProtectionButton: it turns the checked radio button back into a batting position,
// and gives kNone16 when neither batsman's button is checked.
std::uint16_t ProtectedBatsman(platform::WindowId box, const CreasePairings& crease) {
    if (platform::IsControlChecked(box, kProtectFirst)) {
        return std::uint16_t(crease.batsmen[0]);
    }
    if (platform::IsControlChecked(box, kProtectSecond)) {
        return std::uint16_t(crease.batsmen[1]);
    }
    return kNone16;
}

void InitFactorBox(platform::WindowId box, FactorBox kind, const CreasePairings& crease) {
    CentreDialog(box);
    for (int bar = 0; bar < kBars; ++bar) {
        platform::SetScrollRange(box, kFirstBar + bar, 0, kMostAggressive);
        // The stored factor is used directly as the bar's position, so both share the scale from 0
        // to kMostAggressive. This relies on FillUnsetPairings having run, since an unset pairing
        // would put the none value here.
        platform::SetScrollPosition(box, kFirstBar + bar,
                                    AggressionOf(kind, PairingOfBar(kind, crease, bar)));
    }
    if (kind == FactorBox::Batting) {
        for (int batsman = 0; batsman < 2; ++batsman) {
            // The button's id is computed from the batsman's index, so kProtectFirst and
            // kProtectSecond must stay consecutive and in the order of crease.batsmen.
            platform::SetControlText(box, kProtectFirst + batsman,
                                     std::string("Protect ") +
                                         BatsmanName(crease.batsmen[batsman]) + " from strike");
        }
        platform::CheckRadioButton(box, kProtectNeither, kProtectSecond, ProtectionButton(crease));
    }
    platform::FocusControl(box, kOkButton);
}

void ApplyFactorBox(platform::WindowId box, FactorBox kind, const CreasePairings& crease) {
    // All four pairings are written, including those whose bars were not moved. The bowling box
    // leaves protectedBatsman as it was.
    for (int bar = 0; bar < kBars; ++bar) {
        SetAggression(kind, PairingOfBar(kind, crease, bar),
                      platform::ScrollPosition(box, kFirstBar + bar));
    }
    if (kind == FactorBox::Batting) {
        Current.protectedBatsman = ProtectedBatsman(box, crease);
    }
}

void ScrollFactor(platform::WindowId box, const platform::Message& message) {
    // For a scroll message lParam is read as the id of the bar, and ids outside 100 to 103 are
    // ignored.
    const int bar = message.lParam;
    if (bar < kFirstBar || bar >= kFirstBar + kBars) {
        return;
    }
    // The new position is worked out from the present one and the request, and goes to the control
    // alone; Current keeps its old value until OK.
    platform::SetScrollPosition(box, bar,
                                AggressionAfterScroll(platform::ScrollPosition(box, bar),
                                                      platform::ScrollRequestOf(message),
                                                      platform::ScrollPositionOf(message)));
    platform::FocusControl(box, kOkButton);
}

void PaintCaptions(platform::WindowId box, FactorBox kind, const CreasePairings& crease) {
    std::vector<std::string> captions;
    for (int bar = 0; bar < kBars; ++bar) {
        // Captions are gathered in bar order, because PaintBarCaptions is given only the first
        // bar's id and the list.
        captions.push_back(BarCaption(kind, crease, bar));
    }
    PaintBarCaptions(box, kFirstBar, captions);
}

void HandleCommand(platform::WindowId box, FactorBox kind, const CreasePairings& crease, int id) {
    if (id == kOkButton) {
        // The bars and buttons are read before the dialog is ended, while their controls still
        // exist.
        ApplyFactorBox(box, kind, crease);
        platform::EndDialog(box, 1);
    } else if (kind == FactorBox::Batting && id >= kProtectNeither && id <= kProtectSecond) {
        // The choice is held by the radio buttons alone until ApplyFactorBox reads them.
        platform::CheckRadioButton(box, kProtectNeither, kProtectSecond, id);
        platform::FocusControl(box, kOkButton);
    }
}

int RunFactorBox(FactorBox kind, const char* templateName, int force) {
    const CreasePairings crease = PairingsAtCrease();
    // This comes before the early return, so play finds a value for each pairing even when no box
    // opens. Closing the box does not undo it.
    FillUnsetPairings(kind, crease);
    // Only a force of exactly 1 overrides the option bit; any other value counts as not forced.
    if ((Options.messageBits & kNoAutomaticAggressionBoxes) != 0 && force != 1) {
        return 1;
    }
    // The kind and the pairings are captured by value, so the procedure holds its own copies.
    const auto procedure = [kind, crease](platform::WindowId box,
                                          const platform::Message& message) {
        switch (message.number) {
        case platform::kInitDialogMessage:
            InitFactorBox(box, kind, crease);
            break;
        case platform::kPaintMessage:
            PaintCaptions(box, kind, crease);
            break;
        case platform::kHorizontalScrollMessage:
            ScrollFactor(box, message);
            break;
        case platform::kCommandMessage:
            HandleCommand(box, kind, crease, int(message.wParam & 0xFFFF));
            break;
        case platform::kCloseMessage:
            // Closing skips ApplyFactorBox, so moved bars and a changed protection choice are
            // dropped.
            platform::EndDialog(box, 0);
            break;
        default:
            break;
        }
    };
    // Any result other than 1 becomes 0, so callers see just these two answers.
    return platform::RunDialog(templateName, procedure) == 1 ? 1 : 0;
}

} // namespace

int RunBattingFactorBox(int force) {
    return RunFactorBox(FactorBox::Batting, "BattingFactorBox", force);
}

int RunBowlingFactorBox(int force) {
    return RunFactorBox(FactorBox::Bowling, "BowlingFactorBox", force);
}
