// The nine child windows that show a Test: their creation, their paint and the shared repaint.
#include "shell/match_windows.h"

#include "data/none.h"
#include "data/state.h"
#include "engine/match_screen.h"
#include "engine/state.h"
#include "platform/message_box.h"
#include "platform/message_queue.h"
#include "platform/windows.h"
#include "shell/aggression_window.h"
#include "shell/bowlers_window.h"
#include "shell/match_header_window.h"
#include "shell/scoreboard_box.h"
#include "shell/scorecard_window.h"
#include "shell/state.h"
#include "shell/toolbar.h"

// Holds the handles and erase flags of the match windows and routes their messages.
// CreateMatchWindows makes the windows empty and LayoutMatchWindows later gives them their places.
// A repaint goes through RepaintMatchWindow, which records in the erase flag whether the
// background is wanted; the paint message then brings PaintMatchWindow, which fills the background
// and, once an innings has begun, calls the window's painter. Clicks on windows without mouse
// handling of their own are passed to the main window, where they move play on.
MatchWindowSet MatchWindows{};

namespace {

constexpr platform::Colour kGrey{128, 128, 128};
constexpr platform::Colour kLightGrey{192, 192, 192};
constexpr platform::Colour kBlack{0, 0, 0};
constexpr platform::Colour kGreen{0, 128, 0};

struct WindowKind {
    bool border;
    // Serves both as the colour the window is created with and as the fill when its erase flag is
    // set.
    platform::Colour fill;
    // Below this layout width the window is neither painted nor repainted; it must agree with the
    // widths at which MatchLayoutFor places the window.
    int leastWidth;
    bool passesClicks; // left and right button releases go on to the main window
};

// Looked up by MatchWindowIndex, so the rows must keep the order of that enumeration.
constexpr WindowKind kKinds[kMatchWindowCount] = {
    {true, kGrey, 640, true},        // Scoreboard
    {true, kGreen, 640, true},       // Over
    {false, kLightGrey, 640, false}, // Menu: the toolbar handles its own mouse
    {false, kBlack, 1024, true},     // Scorecard
    {true, kGrey, 800, false},       // Bowlers: the bowler choice handles its own mouse
    {true, kGrey, 800, false},       // Aggression
    {false, kBlack, 1024, true},     // Highlights
    {false, kBlack, 1024, true},     // Session
    {false, kBlack, 1024, true},     // Match header
};

// Until this holds, a paint leaves just the background, so the painters are not called from here
// without an innings.
bool InningsBegun() {
    return CurrentInnings != nullptr && CurrentInnings->state != 0;
}

void DrawContent(MatchWindowIndex index) {
    // Painters come from the installed screen and one not installed is passed over; the Scorecard
    // and the header are called directly. The menu window has its own procedure and does not come
    // here.
    const MatchScreen& screen = InstalledMatchScreen();
    switch (index) {
    case kScoreboardWindow:
        CallIfInstalled(screen.drawScoreboard);
        break;
    case kOverWindow:
        CallIfInstalled(screen.drawOverWindow, false);
        break;
    case kScorecardWindow:
        DrawScorecard();
        break;
    case kBowlersWindow:
        CallIfInstalled(screen.drawBowlers);
        break;
    case kAggressionWindow:
        CallIfInstalled(screen.drawAggressionWindow);
        break;
    case kHighlightsWindow:
        CallIfInstalled(screen.drawHighlights);
        break;
    case kSessionWindow:
        CallIfInstalled(screen.drawSessions);
        break;
    case kMatchHeaderWindow:
        DrawMatchHeader();
        break;
    default:
        break;
    }
}

void PaintMatchWindow(MatchWindowIndex index) {
    if (LayoutWidth < kKinds[index].leastWidth) {
        return;
    }
    const platform::WindowId window = MatchWindow(index);
    const platform::Size client = platform::ClientSize(window);
    // The Over window is painted from its green every time; the others while their flag asks.
    if (index == kOverWindow) {
        platform::DrawingContext context(window);
        FillGreenRect(context, {0, 0, client.width, client.height});
        // Cleared here for the Over window only; the flag of the others is left as it stands, for
        // their painters or the next RepaintMatchWindow.
        MatchWindows.eraseFlags[index] = 0;
    } else if (MatchWindows.eraseFlags[index] == 1) {
        // The context lives only in this block, so it is gone before a painter such as
        // DrawMatchHeader opens its own on the same window.
        platform::DrawingContext context(window);
        context.fillRect({0, 0, client.width, client.height}, kKinds[index].fill);
    }
    if (InningsBegun()) {
        DrawContent(index);
    }
}

void MatchWindowProc(MatchWindowIndex index, const platform::Message& message) {
    // The bowler choice sees each message first; one it does not report as handled, such as a
    // paint it leaves alone, goes on to the common handling below.
    if (index == kBowlersWindow && BowlersWindowProc(message)) {
        return;
    }
    if (index == kAggressionWindow && message.number == platform::kHorizontalScrollMessage) {
        ScrollAggression(message.wParam, message.lParam);
        return;
    }
    switch (message.number) {
    case platform::kPaintMessage:
        PaintMatchWindow(index);
        break;
    case platform::kLeftButtonUpMessage:
    case platform::kRightButtonUpMessage:
        if (kKinds[index].passesClicks) {
            // The message goes on unchanged. ZovuridProc acts on its number alone: a left release
            // continues paused play and a right one opens the full scoreboard.
            platform::PostWindowMessage(platform::MainWindow(), message);
        }
        break;
    case platform::kCommandMessage:
        if (index == kScoreboardWindow) {
            // The low 16 bits carry the control's id, so the button with id kFirstInningsButtonId
            // + 2 gives innings 2, counted from 0; ids outside the row of buttons are ignored.
            const int innings = int(message.wParam & 0xFFFF) - kFirstInningsButtonId;
            if (innings >= 0 && innings < kInningsButtonCount) {
                ShowInningsScoreboard(innings);
            }
        }
        break;
    default:
        break;
    }
}

platform::WindowProcedure ProcedureOf(MatchWindowIndex index) {
    if (index == kMenuWindow) {
        return
            [](platform::WindowId, const platform::Message& message) { MenuWindowProc(message); };
    }
    // The index is captured by value, as the procedure outlives the loop in CreateMatchWindows
    // that asks for it.
    return [index](platform::WindowId, const platform::Message& message) {
        MatchWindowProc(index, message);
    };
}

// Returns the 0 that CreateMatchWindows reports as failure, so that the message and the result go
// together.
int FailCreation() {
    platform::ShowMessageBox("Unable to create Window", "", platform::MessageButtons::Ok,
                             platform::MessageIcon::Warning);
    return 0;
}

// The controls of one window, hidden and disabled, one under the other.
template <int N>
bool CreateControls(platform::WindowId (&controls)[N], platform::WindowId parent,
                    platform::ControlKind kind, int firstId, platform::Rect first) {
    for (int i = 0; i < N; ++i) {
        platform::ControlSpec spec;
        spec.kind = kind;
        spec.id = firstId + i;
        // Each control stands 15 pixels below the last: the third innings button gets top 30 and
        // bottom 45. These are only starting places; the scroll bars, for one, are moved by
        // LayoutMatchWindows.
        spec.rect = {first.left, first.top + 15 * i, first.right, first.bottom + 15 * i};
        spec.visible = false;
        spec.enabled = false;
        controls[i] = platform::CreateControl(parent, spec);
        if (controls[i] == platform::kNoWindow) {
            return false;
        }
    }
    return true;
}

} // namespace

platform::WindowId MatchWindow(MatchWindowIndex index) {
    return MatchWindows.windows[index];
}

int LeastWidthShowing(MatchWindowIndex index) {
    return kKinds[index].leastWidth;
}

// Returns 1 when it gets through all the windows, or 0 after a message at the first window or
// control that cannot be made.
int CreateMatchWindows(platform::WindowId parent) {
    for (int i = 0; i < kMatchWindowCount; ++i) {
        const auto index = MatchWindowIndex(i);
        platform::WindowId& window = MatchWindows.windows[index];
        // A window that already has a handle is kept, so a further call creates only those still
        // missing.
        if (window != platform::kNoWindow) {
            continue;
        }
        window = platform::CreateChildWindow(parent, {}, kKinds[index].fill, kKinds[index].border,
                                             ProcedureOf(index));
        if (window == platform::kNoWindow) {
            return FailCreation();
        }
        platform::ShowWindow(window, true);
        // Makes the first paint lay down the background.
        MatchWindows.eraseFlags[index] = 1;
        bool made = true;
        if (index == kScoreboardWindow) {
            made = CreateControls(MatchWindows.inningsButtons, window,
                                  platform::ControlKind::PushButton, kFirstInningsButtonId,
                                  {0, 0, 15, 15});
        } else if (index == kBowlersWindow) {
            made = CreateControls(MatchWindows.bowlerButtons, window,
                                  platform::ControlKind::RadioButton, kFirstBowlerButtonId,
                                  {0, 0, 15, 15});
        } else if (index == kAggressionWindow) {
            made = CreateControls(MatchWindows.aggressionScrollBars, window,
                                  platform::ControlKind::HorizontalScrollBar,
                                  kFirstAggressionScrollBarId, {8, 0, 150, 12});
        }
        if (!made) {
            return FailCreation();
        }
    }
    return 1;
}

void RepaintMatchWindow(platform::WindowId window, bool erase) {
    if (window == platform::kNoWindow) {
        return;
    }
    const platform::WindowId main = platform::MainWindow();
    // Stays -1 for the main window and for any window outside the set; the width test below then
    // does not apply.
    int match = -1;
    for (int i = 0; i < kMatchWindowCount; ++i) {
        if (MatchWindows.windows[i] == window) {
            match = i;
        }
    }
    if (match >= 0 && LayoutWidth < kKinds[match].leastWidth) {
        return;
    }
    const platform::Size client = platform::ClientSize(window);
    // A window outside the current layout has been given an empty rectangle, so there is nothing
    // to paint.
    if (client.width == 0 || client.height == 0) {
        return;
    }
    // The flag is set before the repaint is asked for, so that the paint finds it. For the Over
    // window erase makes no difference, as its green is filled at every paint.
    if (window == main) {
        MainWindowEraseFlag = erase ? 1 : 0;
    } else if (match >= 0) {
        MatchWindows.eraseFlags[match] = erase ? 1 : 0;
    }
    platform::RepaintWindow(window);
}

void FillGreenRect(platform::DrawingContext& context, const platform::Rect& rect) {
    // Reaches one pixel further right and down than the rectangle given: 0, 0, 640, 400 is filled
    // to 641 and 401.
    context.fillRect({rect.left, rect.top, rect.right + 1, rect.bottom + 1}, kGreen);
}

// Forgets the handles, flags and mouse state, as at the program's start, so that the next
// CreateMatchWindows makes every window anew. It does not close the windows themselves.
void ResetMatchWindows() {
    MatchWindows = MatchWindowSet{};
    ToolbarTracking = 0;
    PressedBowlerRow = kNone16;
}
