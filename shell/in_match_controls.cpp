// The controls of the match windows that belong to an innings, shown and hidden with it, and the
// match windows put to rest after a Test.
#include "shell/in_match_controls.h"

#include "data/none.h"
#include "data/state.h"
#include "engine/match_flow.h"
#include "engine/state.h"
#include "platform/controls.h"
#include "platform/windows.h"
#include "shell/match_windows.h"
#include "shell/toolbar.h"

namespace {

// Shows and hides the controls that only make sense during an innings, and shrinks the match
// windows away after a Test. ShowControl ties visibility to being enabled, so a hidden control
// cannot take input. HideInMatchControls comes before RestMatchWindows, which moves windows to an
// empty rectangle; MatchWindowsOnScreen reads that rectangle to tell the two states apart.
void ShowControl(platform::WindowId control, bool shown) {
    platform::ShowWindow(control, shown);
    platform::EnableWindow(control, shown);
}

// The range is set through the parent and control id, which are looked up from the window id. The
// bar must be an existing window, as the record is used at once.
void SetScrollRange(platform::WindowId bar, int minimum, int maximum) {
    const platform::WindowRecord* record = platform::FindWindow(bar);
    platform::SetScrollRange(record->parent, record->controlId, minimum, maximum);
}

} // namespace

void ShowInMatchControls() {
    if (!IsInteractivePlay() || CurrentInnings == nullptr) {
        return;
    }
    const bool wide = LayoutWidth >= 800;
    const int side = CurrentInnings->fieldingSide & 1;
    int count = 0;
    // Counts the fielding side's listed bowlers up to the first empty place. The count is kept at
    // every layout width, though the buttons are shown only from 800.
    while (count < kBowlerButtonCount && !IsNone16(Current.bowlerList[count][side])) {
        if (const platform::WindowId button = MatchWindows.bowlerButtons[count]; button && wide) {
            ShowControl(button, true);
        }
        ++count;
    }
    Current.bowlerButtonCount = std::uint16_t(count);
    // Buttons past the count may still be showing from a side with more bowlers, so they are
    // hidden.
    for (int i = count; i < kBowlerButtonCount; ++i) {
        if (const platform::WindowId button = MatchWindows.bowlerButtons[i]; button && wide) {
            ShowControl(button, false);
        }
    }
    for (const platform::WindowId bar : MatchWindows.aggressionScrollBars) {
        if (bar != platform::kNoWindow && wide) {
            // Not ShowControl, which would enable the bar as well.
            platform::ShowWindow(bar, true);
            SetScrollRange(bar, 0, 10);
        }
    }
}

void HideInMatchControls() {
    const bool wide = LayoutWidth >= 800;
    const bool widest = LayoutWidth >= 1024;
    for (const platform::WindowId button : MatchWindows.bowlerButtons) {
        if (button != platform::kNoWindow && wide) {
            ShowControl(button, false);
        }
    }
    if (wide) {
        RepaintMatchWindow(MatchWindow(kBowlersWindow), true);
    }
    for (const platform::WindowId bar : MatchWindows.aggressionScrollBars) {
        if (bar != platform::kNoWindow && wide) {
            ShowControl(bar, false);
            RepaintMatchWindow(bar, true);
        }
    }
    // Called at every width, unlike the bowler buttons and scroll bars, which are only touched
    // from 800.
    HideInningsButtons();
    if (widest) {
        RepaintMatchWindow(MatchWindow(kAggressionWindow), true);
    }
    RepaintMatchWindow(MatchWindow(kScoreboardWindow), true);
    RepaintMatchWindow(MatchWindow(kMenuWindow), true);
    if (widest) {
        for (const MatchWindowIndex index :
             {kScorecardWindow, kMatchHeaderWindow, kSessionWindow, kHighlightsWindow}) {
            RepaintMatchWindow(MatchWindow(index), true);
        }
    }
    DrawToolbarAndConditions();
}

void HideInningsButtons() {
    for (const platform::WindowId button : MatchWindows.inningsButtons) {
        if (button != platform::kNoWindow) {
            ShowControl(button, false);
            RepaintMatchWindow(button, true);
        }
    }
}

void RestMatchWindows() {
    for (int i = 0; i < kMatchWindowCount; ++i) {
        const auto index = MatchWindowIndex(i);
        const platform::WindowId window = MatchWindow(index);
        // Windows that the current layout width does not show are left as they are.
        if (window != platform::kNoWindow && LayoutWidth >= LeastWidthShowing(index)) {
            platform::EnableWindow(window, false);
            // The empty rectangle gives the window size 0, which is the mark of rest.
            platform::MoveWindow(window, {});
        }
    }
    RepaintMainWindow();
}

bool MatchWindowsOnScreen() {
    // The menu window stands for all of them, so it must be laid out and put to rest together with
    // the others.
    return !platform::WindowRectangle(MatchWindow(kMenuWindow)).empty();
}

void RepaintMainWindow() {
    RepaintMatchWindow(platform::MainWindow(), true);
}

void RepaintScoreboardWindow() {
    RepaintMatchWindow(MatchWindow(kScoreboardWindow), true);
}
