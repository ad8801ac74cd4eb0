// The Aggression Options box: the four default aggressions on scroll bars, and whether the
// aggression boxes open by themselves.
#include <array>
#include <cstdint>

#include "data/state.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/drawing.h"
#include "platform/windows.h"
#include "shell/aggression_bar.h"
#include "shell/options_box_controls.h"
#include "shell/options_boxes.h"

namespace {

// Lets the user edit four default aggressions and one check box, and writes them to Options only
// on OK. RunOptionsAggressionBox owns the working values and its message handler passes them to
// the helpers: opening fills them from Options, and scrolling changes them together with the bar
// positions. OK reads the bars and the check box back, while Cancel and closing leave Options as
// it was. The order team batting, team bowling, player batting, player bowling is repeated in the
// initial values, the captions and the write-back, and must stay the same in all three.
constexpr int kFirstBar = 100;
constexpr int kBars = 4;
constexpr int kAutomaticBoxesBox = 175;
constexpr int kCaptionCentre = 200;
// The top two bits of Options.messageBits, which OK clears together before it stores the new
// choice.
constexpr std::uint16_t kAggressionBoxBits = 0xC000;

// The values of the bars while the box is open, in the order of the bars.
using WorkingAggressions = std::array<std::int16_t, kBars>;

void InitOptionsAggressionBox(platform::WindowId box, WorkingAggressions& values) {
    values = {Options.teamBattingAggression, Options.teamBowlingAggression,
              Options.playerBattingAggression, Options.playerBowlingAggression};
    for (int bar = 0; bar < kBars; ++bar) {
        // The range is set before the position, so the stored default lands on a scale of 0 to 10.
        platform::SetScrollRange(box, kFirstBar + bar, 0, kMostAggressive);
        platform::SetScrollPosition(box, kFirstBar + bar, values[bar]);
    }
    // The stored bit means the opposite of the box: a set bit keeps the aggression boxes from
    // opening by themselves, so the check mark shows when it is clear.
    platform::CheckControl(box, kAutomaticBoxesBox,
                           (Options.messageBits & kNoAutomaticAggressionBoxes) == 0);
    FinishOptionsBoxInit(box);
}

// The caption above each bar, on rows 1, 5, 9 and 13 of the main window's line height.
void PaintOptionsAggressionCaptions(platform::WindowId box) {
    constexpr const char* kCaptions[kBars] = {
        "Default Team Batting Aggression", "Default Team Bowling Aggression",
        "Default Player Batting Aggression", "Default Player Bowling Aggression"};
    const platform::TextMetrics font = platform::DrawingContext(platform::MainWindow()).metrics();
    const int lineHeight = font.height + font.externalLeading;
    platform::DrawingContext context(box);
    context.setBackgroundColour(platform::kButtonFaceColour);
    context.setAlignment(platform::TextAlignment::Centre);
    for (int bar = 0; bar < kBars; ++bar) {
        // Four line heights separate the captions: with a line height of 16 they are painted at y
        // 16, 80, 144 and 208. These heights are not taken from the bars, so moving a bar in the
        // template does not move its caption.
        context.textOut(kCaptionCentre, (1 + 4 * bar) * lineHeight, kCaptions[bar]);
    }
}

void ScrollOptionsAggression(platform::WindowId box, const platform::Message& message,
                             WorkingAggressions& values) {
    // Here lParam carries the id of the scrolled bar, so ids 100 to 103 become indexes 0 to 3.
    // Other ids are ignored before they can index the array.
    const int bar = message.lParam - kFirstBar;
    if (bar < 0 || bar >= kBars) {
        return;
    }
    const int value = AggressionAfterScroll(values[bar], platform::ScrollRequestOf(message),
                                            platform::ScrollPositionOf(message));
    values[bar] = std::int16_t(value);
    // The bar must be moved to the new value as well, because OK reads the bar positions and not
    // the working values.
    platform::SetScrollPosition(box, kFirstBar + bar, values[bar]);
}

int ApplyOptionsAggressionBox(platform::WindowId box) {
    // Pointers to the fields let one loop store the bars; entry n must be the field from which bar
    // n was filled.
    std::uint8_t* defaults[kBars] = {&Options.teamBattingAggression, &Options.teamBowlingAggression,
                                     &Options.playerBattingAggression,
                                     &Options.playerBowlingAggression};
    for (int bar = 0; bar < kBars; ++bar) {
        *defaults[bar] = std::uint8_t(platform::ScrollPosition(box, kFirstBar + bar));
    }
    // Both bits are cleared first and one is set again only when the box is unchecked, so the
    // other bits of messageBits keep their values.
    Options.messageBits &= std::uint16_t(~kAggressionBoxBits);
    if (!platform::IsControlChecked(box, kAutomaticBoxesBox)) {
        Options.messageBits |= kNoAutomaticAggressionBoxes;
    }
    // Becomes the dialog's result for OK, against 0 for Cancel and closing.
    return 1;
}

} // namespace

int RunOptionsAggressionBox() {
    WorkingAggressions values{};
    // The handler captures the working values by reference, so they keep their changes from one
    // message to the next; they live only as long as this call.
    return platform::RunDialog("OptionsAggressionBox",
                               [&values](platform::WindowId box, const platform::Message& message) {
                                   switch (message.number) {
                                   case platform::kInitDialogMessage:
                                       InitOptionsAggressionBox(box, values);
                                       break;
                                   case platform::kPaintMessage:
                                       PaintOptionsAggressionCaptions(box);
                                       break;
                                   case platform::kHorizontalScrollMessage:
                                       ScrollOptionsAggression(box, message, values);
                                       break;
                                   case platform::kCommandMessage: {
                                       const int id = int(message.wParam & 0xFFFF);
                                       if (id == kOptionsOkButton) {
                                           // The settings are read from the controls before the
                                           // dialog ends, since the call is the argument of
                                           // EndDialog.
                                           platform::EndDialog(box, ApplyOptionsAggressionBox(box));
                                       } else if (id == kOptionsCancelButton) {
                                           platform::EndDialog(box, 0);
                                       } else {
                                           ToggleClickedBox(box, id, kAutomaticBoxesBox, 1);
                                       }
                                       break;
                                   }
                                   case platform::kCloseMessage:
                                       platform::EndDialog(box, 0);
                                       break;
                                   default:
                                       break;
                                   }
                               });
}
