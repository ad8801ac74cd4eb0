// The Aggression window: the aggression of the two batsmen against the two bowlers, of the two
// bowlers against the two batsmen and of the two teams, each on one of the window's ten bars.
#include "shell/aggression_window.h"

#include <string>

#include "data/none.h"
#include "data/series_record.h"
#include "data/state.h"
#include "data/text_field.h"
#include "engine/match_flow.h"
#include "engine/replay_values.h"
#include "engine/side_control.h"
#include "engine/state.h"
#include "engine/test_access.h"
#include "engine/test_commands.h"
#include "platform/controls.h"
#include "platform/drawing.h"
#include "platform/windows.h"
#include "shell/aggression_bar.h"
#include "shell/match_windows.h"

namespace {

using platform::Colour;

// Shows and changes the aggressions of the two batsmen and two bowlers now paired, and of both
// teams. DrawAggressionWindow fills in missing values, paints the names and sets the bars, while
// ScrollAggression changes one value and moves its bar. Both take the pairing afresh from Current
// and check it before using it as an index. PairingAggression is the one mapping from a bar to its
// stored value, and it returns a reference, so writing through it changes the match state at once.
constexpr Colour kGrey{128, 128, 128};
constexpr Colour kBlack{0, 0, 0};
constexpr Colour kWhite{255, 255, 255};
constexpr Colour kYellow{255, 255, 0};
constexpr Colour kCyan{0, 255, 255};
constexpr Colour kBrightGreen{0, 255, 0};
constexpr Colour kPurple{128, 0, 128};
constexpr Colour kDarkRed{128, 0, 0};
constexpr int kRowsOfWindow = 46;
constexpr int kBattingTeamBar = 8;

// The batsmen and bowlers of the pairing, XI positions.
struct Pairing {
    int batsmen[2];
    int bowlers[2];
};

Pairing PairingInPlay() {
    return {{Current.shownBatsmen[0], Current.shownBatsmen[1]},
            {Current.bowler, Current.otherBowler}};
}

// All four positions must be within 0 to 10 before they index the aggression tables; one unset
// position makes the whole pairing unusable.
bool PairingKnown(const Pairing& pairing) {
    for (const int position :
         {pairing.batsmen[0], pairing.batsmen[1], pairing.bowlers[0], pairing.bowlers[1]}) {
        if (position < 0 || position > 10) {
            return false;
        }
    }
    return true;
}

int BattingSideIndex() {
    // Keeps the lowest bit alone, so the result is always a valid index of 0 or 1. CurrentInnings
    // must not be null, which both public functions check first.
    return CurrentInnings->battingSide & 1;
}

int FieldingSideIndex() {
    return CurrentInnings->fieldingSide & 1;
}

// A side captained from the screen: the stored word has bit 2, 4 or 8.
bool IsCaptainedFromScreen(int side) {
    constexpr std::uint16_t kScreenCaptainBits = kHumanCaptain | 4 | 8;
    return (CurrentSeries.sideControl[side] & kScreenCaptainBits) != 0;
}

// Whether a side's bars show its own aggressions against the pairing, as a person or a replay
// sets them, rather than the computer captain's aggression of each player.
bool ShowsPairingAggression(int side) {
    return IsCaptainedFromScreen(side) || IsReplay();
}

// The aggression a bar moves against the pairing: bars 0-3 a batsman's against a bowler,
// 4-7 a bowler's against a batsman, 8 and 9 the teams'.
std::uint16_t& PairingAggression(const Pairing& pairing, int bar) {
    if (bar < 4) {
        // Halving picks the batsman and the remainder the bowler: bar 2 is the second batsman
        // against the first bowler.
        return Current.setBattingAggression[pairing.batsmen[bar / 2]][pairing.bowlers[bar % 2]];
    }
    if (bar < 8) {
        // The roles swap here: bar 6 gives (6 - 4) / 2 = 1, the second bowler, and 6 % 2 = 0, the
        // first batsman.
        return Current
            .setBowlingAggression[pairing.bowlers[(bar - 4) / 2]][pairing.batsmen[bar % 2]];
    }
    return Current
        .teamAggression[bar == kBattingTeamBar ? BattingSideIndex() : FieldingSideIndex()];
}

int BarValue(const Pairing& pairing, int bar) {
    const bool batting = bar < 4 || bar == kBattingTeamBar;
    // The team bars always show the stored team value. For the players' bars it depends on the
    // side that owns the bar, so one half can show pairing values while the other shows the
    // computer captain's.
    if (bar >= kBattingTeamBar ||
        ShowsPairingAggression(batting ? BattingSideIndex() : FieldingSideIndex())) {
        return PairingAggression(pairing, bar);
    }
    if (batting) {
        // The computer captain's value belongs to the player and not to the pairing, so bars 0 and
        // 1 show the same number, as do bars 2 and 3.
        return Current.battingAggression[pairing.batsmen[bar / 2]];
    }
    return Current.bowlingAggression[pairing.bowlers[(bar - 4) / 2]];
}

// Replaces unset pairing values with the default player aggressions from Options, only for a side
// captained from the screen. This writes to the match state even though it runs as part of
// drawing. Values already set are kept, so repeated drawing does not undo the user's choice.
void FillUnsetAggressions(const Pairing& pairing) {
    const bool batting = IsCaptainedFromScreen(BattingSideIndex());
    const bool fielding = IsCaptainedFromScreen(FieldingSideIndex());
    for (int bar = 0; bar < 8; ++bar) {
        std::uint16_t& value = PairingAggression(pairing, bar);
        if (bar < 4 && batting && value == kNone16) {
            value = Options.playerBattingAggression;
        } else if (bar >= 4 && fielding && value == kNone16) {
            value = Options.playerBowlingAggression;
        }
    }
}

void DrawTexts(platform::WindowId window, const Pairing& pairing) {
    platform::DrawingContext context(window);
    const platform::Size client = platform::ClientSize(window);
    context.fillRect({0, 0, client.width, client.height}, kGrey);
    context.setBackgroundColour(kGrey);
    context.setOpaqueText(false);
    context.setAlignment(platform::TextAlignment::Centre);
    const int centre = client.width / 2;
    // The height is divided into 46 equal rows and half the remainder goes above the first. A
    // height of 470 gives rows of 10 and a top margin of 5, so row 43 is painted at 435.
    const int step = client.height / kRowsOfWindow;
    const int top = (client.height % kRowsOfWindow) / 2;
    const auto text = [&](int row, Colour colour, const std::string& text) {
        context.setTextColour(colour);
        context.textOut(centre, top + row * step, text);
    };
    const int batting = BattingSideIndex();
    const int fielding = FieldingSideIndex();
    const Colour batsmanColours[2] = {kWhite, kYellow};
    const Colour bowlerColours[2] = {kPurple, kDarkRed};
    // Each block takes five rows, three with text and two left free. Blocks follow the order of
    // bars 0 to 3, with the batsman from the half and the bowler from the remainder.
    for (int block = 0; block < 4; ++block) {
        const int batsman = block / 2;
        const int bowler = block % 2;
        const int row = 5 * block;
        text(row, batsmanColours[batsman], XIDisplayName(batting, pairing.batsmen[batsman]));
        text(row + 1, kBlack, "facing");
        text(row + 2, bowlerColours[bowler], XIDisplayName(fielding, pairing.bowlers[bowler]));
    }
    // The same layout from row 20 on for bars 4 to 7, with the bowler named first. A change to the
    // order in PairingAggression has to be made in these loops too.
    for (int block = 0; block < 4; ++block) {
        const int bowler = block / 2;
        const int batsman = block % 2;
        const int row = 20 + 5 * block;
        text(row, bowlerColours[bowler], XIDisplayName(fielding, pairing.bowlers[bowler]));
        text(row + 1, kBlack, "bowling to");
        text(row + 2, batsmanColours[batsman], XIDisplayName(batting, pairing.batsmen[batsman]));
    }
    text(40, kCyan, std::string(TextOfField(SideSquad(batting).name)));
    text(43, kBrightGreen, std::string(TextOfField(SideSquad(fielding).name)));
}

bool ButtonEnabled(int button) {
    return ToolbarButtons.buttons[button].state != kButtonDisabled;
}

// Whether the captain of the bar's side may move it now.
bool MayMove(int bar) {
    const bool batting = bar < 4 || bar == kBattingTeamBar;
    // A side not played by a person cannot be moved at all. Otherwise the toolbar decides: team
    // bars follow the Team button, the rest the batting or bowling button.
    if (!IsPersonSide(batting ? BattingSideIndex() : FieldingSideIndex())) {
        return false;
    }
    if (bar >= kBattingTeamBar) {
        return ButtonEnabled(kTeamButton);
    }
    return ButtonEnabled(batting ? kBattingButton : kBowlingButton);
}

} // namespace

void DrawAggressionWindow() {
    const platform::WindowId window = MatchWindow(kAggressionWindow);
    // Nothing is drawn outside interactive play, in a layout narrower than 800, without an enabled
    // window, or before an innings and a Test exist.
    if (!IsInteractivePlay() || LayoutWidth < 800 || window == platform::kNoWindow ||
        !platform::IsWindowEnabled(window) || CurrentInnings == nullptr || CurrentTest == nullptr) {
        return;
    }
    const Pairing pairing = PairingInPlay();
    if (!PairingKnown(pairing)) {
        return;
    }
    // Must come before the bars are set, or an unset value of a side captained from the screen
    // would be passed on as a position.
    FillUnsetAggressions(pairing);
    DrawTexts(window, pairing);
    for (int bar = 0; bar < kAggressionScrollBarCount; ++bar) {
        if (const platform::WindowId control = MatchWindows.aggressionScrollBars[bar]) {
            // Every existing bar is enabled, even one its side may not move now; ScrollAggression
            // turns such a request down.
            platform::EnableWindow(control, true);
            platform::SetScrollPosition(window, kFirstAggressionScrollBarId + bar,
                                        BarValue(pairing, bar));
        }
    }
    // The bars are repainted last, after DrawTexts has filled the whole client area.
    for (const platform::WindowId control : MatchWindows.aggressionScrollBars) {
        RepaintMatchWindow(control, true);
    }
}

void ScrollAggression(std::uint32_t request, int barId) {
    const int bar = barId - kFirstAggressionScrollBarId;
    if (bar < 0 || bar >= kAggressionScrollBarCount || CurrentInnings == nullptr) {
        return;
    }
    const Pairing pairing = PairingInPlay();
    // The pairing is tested first, and a refused request leaves both the stored value and the
    // bar's position untouched.
    if (!PairingKnown(pairing) || !MayMove(bar)) {
        return;
    }
    std::uint16_t& value = PairingAggression(pairing, bar);
    // The low 16 bits of the request hold its kind and the high 16 the thumb position, read as
    // signed. A released thumb with 7 in the high half stores 7, and a page right from 9 stores
    // 10.
    value = std::uint16_t(AggressionAfterScroll(value, platform::ScrollRequest(request & 0xFFFF),
                                                std::int16_t(request >> 16)));
    const platform::WindowId window = MatchWindow(kAggressionWindow);
    platform::SetScrollPosition(window, barId, value);
    RepaintMatchWindow(MatchWindows.aggressionScrollBars[bar], true);
}
