// The Options boxes of check boxes: display, game and output options.
#include <algorithm>

#include "data/state.h"
#include "engine/state.h"
#include "platform/controls.h"
#include "platform/desktop.h"
#include "platform/dialogs.h"
#include "shell/live_test.h"
#include "shell/main_window_size.h"
#include "shell/options_box_controls.h"
#include "shell/options_boxes.h"

namespace {

// Runs three dialogs over the option words in Options, each handing OptionsBoxProc an init, a
// click and an apply step. Init sets the boxes from the stored bits, a click changes only the
// controls, and apply writes the controls back to Options. The display box also sets LayoutWidth
// and LayoutHeight from the chosen resolution. Control ids start again at 100 in each dialog, so
// the same id stands for different boxes.
constexpr int kFirstMessageBox = 100;
constexpr int kMessageBoxes = 14;
constexpr int kFirstResolutionButton = 200;
constexpr int kLastResolutionButton = 205;
// Bits of messageBits that the display box must carry over, because apply rebuilds the rest of the
// word from its check boxes.
constexpr std::uint16_t kMessageBitsKept = kNoAutomaticAggressionBoxes;

constexpr int kFirstGameBox = 100;
constexpr int kGameBoxes = 12;
constexpr int kFullBallByBallBox = 100;
constexpr int kWeatherBox = 101;
constexpr int kInjuriesBox = 102;
constexpr int kPickComputerTeamsBox = 103;

constexpr int kFirstOutputBox = 100;
constexpr int kOutputBoxes = 3;

// The layout size of each resolution; the screen default is the screen's own, capped, at the
// layout width it is drawn at.
struct LayoutSize {
    int width;
    int height;
};
// Indexed by Options.resolution, which is also the button's offset from 200. Entries 1 to 5 must
// grow in both width and height, since InitOptionsDisplayBox lowers a choice that does not fit one
// entry at a time. Entry 0 is only the cap for the screen default.
constexpr LayoutSize kResolutionSizes[] = {
    {1280, 1024}, {640, 480}, {800, 600}, {1024, 768}, {1152, 864}, {1280, 1024},
};

// The resolutions the screen is too small for are disabled, a stored one of them lowered at once.
void InitOptionsDisplayBox(platform::WindowId box) {
    CheckBitBoxes(box, kFirstMessageBox, kMessageBoxes, Options.messageBits);
    platform::CheckRadioButton(box, kFirstResolutionButton, kLastResolutionButton,
                               kFirstResolutionButton + Options.resolution);
    const platform::Size screen = platform::ScreenSize();
    // Runs from the largest down so that one pass can lower the stored choice several times. On a
    // 1024 by 768 screen a stored 5 becomes 4, then 4 becomes 3, and 3 fits and stays. Entries 0
    // and 1 are not tested, so a choice remains on any screen.
    for (int resolution = 5; resolution >= 2; --resolution) {
        const LayoutSize& size = kResolutionSizes[resolution];
        // One side too small is enough to rule a size out: a screen of 1366 by 768 is wide enough
        // for 1152 by 864 but not high enough.
        if (screen.width < size.width || screen.height < size.height) {
            platform::EnableControl(box, kFirstResolutionButton + resolution, false);
            if (Options.resolution == resolution) {
                Options.resolution = std::uint16_t(resolution - 1);
            }
        }
    }
}

void ClickOptionsDisplayBox(platform::WindowId box, int id) {
    // Resolution buttons exclude one another, so they move as a radio group; other ids go to the
    // check boxes with their range. Nothing is stored until the box is applied.
    if (id >= kFirstResolutionButton && id <= kLastResolutionButton) {
        platform::CheckRadioButton(box, kFirstResolutionButton, kLastResolutionButton, id);
    } else {
        ToggleClickedBox(box, id, kFirstMessageBox, kMessageBoxes);
    }
}

int ApplyOptionsDisplayBox(platform::WindowId box) {
    // The kept bits come from the old word and the others from the boxes. Without the mask,
    // applying the box would clear settings it does not show.
    Options.messageBits = std::uint16_t((Options.messageBits & kMessageBitsKept) |
                                        CheckedBitBoxes(box, kFirstMessageBox, kMessageBoxes));
    for (int resolution = 0; resolution <= kLastResolutionButton - kFirstResolutionButton;
         ++resolution) {
        // The layout is set only from a checked button; if none is checked, the resolution and
        // both layout sizes stay as they were.
        if (!platform::IsControlChecked(box, kFirstResolutionButton + resolution)) {
            continue;
        }
        Options.resolution = std::uint16_t(resolution);
        LayoutSize size = kResolutionSizes[resolution];
        if (resolution == 0) {
            const platform::Size screen = platform::ScreenSize();
            // Each side is capped by itself: a screen of 1920 by 1080 gives 1280 by 1024, one of
            // 1366 by 768 gives 1280 by 768.
            size = {std::min(screen.width, size.width), std::min(screen.height, size.height)};
        }
        // Only the width goes through LayoutWidthFor; the height is used as it is.
        LayoutWidth = std::int16_t(LayoutWidthFor(size.width));
        LayoutHeight = std::int16_t(size.height);
    }
    return 1;
}

// Settings that would change a Test in play, or a series under way, cannot be changed then.
void InitOptionsGameBox(platform::WindowId box) {
    CheckBitBoxes(box, kFirstGameBox, kGameBoxes, Options.gameBits);
    if (IsLiveTest()) {
        for (const int id : {kFullBallByBallBox, kWeatherBox, kInjuriesBox}) {
            platform::EnableControl(box, id, false);
        }
    }
    // The two conditions add up. Injuries are locked only by a live Test, so they can be changed
    // between the Tests of an unfinished series; the computer teams box is locked only by the
    // series. When both hold, all four boxes are locked.
    if (IsSeriesUnfinished()) {
        for (const int id : {kFullBallByBallBox, kWeatherBox, kPickComputerTeamsBox}) {
            platform::EnableControl(box, id, false);
        }
    }
}

int ApplyOptionsGameBox(platform::WindowId box) {
    // The whole word is replaced by what the boxes give, with no kept bits as in the display box,
    // so a new game bit needs a box in this range.
    Options.gameBits = std::uint16_t(CheckedBitBoxes(box, kFirstGameBox, kGameBoxes));
    return 1;
}

void InitOptionsOutputBox(platform::WindowId box) {
    CheckBitBoxes(box, kFirstOutputBox, kOutputBoxes, Options.outputBits);
}

int ApplyOptionsOutputBox(platform::WindowId box) {
    Options.outputBits = std::uint16_t(CheckedBitBoxes(box, kFirstOutputBox, kOutputBoxes));
    return 1;
}

} // namespace

int RunOptionsDisplayBox() {
    return platform::RunDialog(
        "OptionsDisplayBox",
        OptionsBoxProc(InitOptionsDisplayBox, ClickOptionsDisplayBox, ApplyOptionsDisplayBox));
}

int RunOptionsGameBox() {
    return platform::RunDialog("OptionsGameBox", OptionsBoxProc(
                                                     InitOptionsGameBox,
                                                     [](platform::WindowId box, int id) {
                                                         // This box has no radio buttons, so every click can
                                                         // go straight to the toggle with the box's own id
                                                         // range.
                                                         ToggleClickedBox(box, id, kFirstGameBox,
                                                                          kGameBoxes);
                                                     },
                                                     ApplyOptionsGameBox));
}

int RunOptionsOutputBox() {
    return platform::RunDialog("OptionsOutputBox",
                               OptionsBoxProc(
                                   InitOptionsOutputBox,
                                   [](platform::WindowId box, int id) {
                                       ToggleClickedBox(box, id, kFirstOutputBox, kOutputBoxes);
                                   },
                                   ApplyOptionsOutputBox));
}
