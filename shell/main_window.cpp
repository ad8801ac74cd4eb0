// The main window's procedure and the chain of messages that plays a Test.
#include "shell/main_window.h"

#include <utility>

#include "data/state.h"
#include "engine/match_flow.h"
#include "engine/match_messages.h"
#include "engine/replay_values.h"
#include "engine/state.h"
#include "engine/test_start.h"
#include "platform/menu.h"
#include "platform/message_box.h"
#include "platform/message_queue.h"
#include "platform/windows.h"
#include "shell/match_handlers.h"
#include "shell/menu_commands.h"
#include "shell/state.h"

namespace {

constexpr int kNewLeagueItem = 1800;
constexpr int kNextOverButton = 6;

// Calls an installed step with its arguments; a step not installed is not taken.
template <typename Step, typename... Arguments> void Take(Step step, Arguments... arguments) {
    if (step != nullptr) {
        step(arguments...);
    }
}

bool OverHasBegun() {
    return Current.legalBalls != 0 || DeliveryStepCount != 0;
}

// The messages that play a Test on, from its first innings to its end.
bool IsStepOfPlay(std::uint32_t number) {
    switch (number) {
    case WM_STARTINNINGS:
    case WM_OVERREADY:
    case WM_STARTOVER:
    case WM_PLAYBALL:
    case WM_BALLPLAYED:
    case WM_ENDOVER:
    case WM_CONTINUEPLAY:
    case WM_ENDINNINGS:
    case WM_ENDTEST:
        return true;
    default:
        return false;
    }
}

// The argument with which play that paused or asked for the next ball goes on.
std::uint32_t PendingStepArgument() {
    return std::uint32_t(std::uint16_t(PendingArgument));
}

// The messages that start or end a series or a Test. Kept apart from the steps of play, so
// that those are taken without setting up for the calls these make.
[[gnu::noinline]] void HandleSeriesMessage(std::uint32_t number, std::uint32_t wParam) {
    const MatchHandlers& steps = InstalledMatchHandlers();
    switch (number) {
    case WM_STARTSERIES:
        if (CurrentLeague.kind != 0 && IsMenuItemGrayed(kNewLeagueItem)) {
            Take(steps.playNextLeagueTest);
        } else {
            Take(steps.startSeries, wParam);
        }
        break;
    case WM_STARTTEST:
        Take(steps.startTest, wParam);
        PendingArgument = 0;
        break;
    case WM_ENDSERIES:
        WaitingForClick = 0;
        RestoreMatchOptionsAfterReplay();
        Take(steps.endSeries);
        break;
    case WM_REPLAYTEST:
        Current.testIndex = std::uint16_t(wParam);
        Take(steps.startTestReplay, wParam);
        PendingArgument = 0;
        break;
    default:
        break;
    }
}

// The ball itself, unless the over or the innings is over.
[[gnu::always_inline]] inline void PlayBall() {
    if (Current.legalBalls >= 6 || Current.inningsOver != 0) {
        return;
    }
    ++DeliveryStepCount;
    Take(InstalledMatchHandlers().playDelivery);
}

// After a ball: the pause for a click when watched ball by ball, else the next ball.
[[gnu::always_inline]] inline void AfterBall() {
    ++DeliveryStepCount;
    if ((Options.gameBits & kControlBallByBall) != 0 && IsInteractivePlay()) {
        WaitingForClick = 1;
    } else {
        PostMainWindowMessageOnce(WM_PLAYBALL, PendingStepArgument());
    }
}

// Taken into the procedure itself, where the messages that the procedure has not already told
// apart go.
[[gnu::always_inline]] inline void TakeMatchStep(std::uint32_t number, std::uint32_t wParam) {
    const MatchHandlers& steps = InstalledMatchHandlers();
    switch (number) {
    case WM_PLAYBALL:
        PlayBall();
        break;
    case WM_BALLPLAYED:
        AfterBall();
        break;
    case WM_STARTINNINGS:
        Take(steps.startInnings, wParam);
        break;
    case WM_OVERREADY:
        PendingArgument = std::int16_t(wParam);
        if (IsInteractivePlay()) {
            WaitingForClick = 1;
        } else {
            PostMainWindowMessageOnce(WM_STARTOVER, std::uint32_t(std::uint16_t(PendingArgument)));
        }
        break;
    case WM_STARTOVER:
        DeliveryStepCount = 0;
        Take(steps.startOver, wParam);
        break;
    case WM_ENDOVER:
        DeliveryStepCount = 0;
        Take(steps.endOver, wParam);
        break;
    case WM_CONTINUEPLAY:
        // Only a paused Test goes on; a stray continue does nothing.
        if (WaitingForClick != 1) {
            break;
        }
        WaitingForClick = 0;
        PostMainWindowMessageOnce(OverHasBegun() ? WM_PLAYBALL : WM_STARTOVER,
                                  PendingStepArgument());
        break;
    case WM_ENDINNINGS:
        Take(steps.endInnings);
        break;
    case WM_ENDTEST:
        WaitingForClick = 0;
        Current.timeOfDay = 0;
        Take(steps.endTest);
        break;
    default:
        HandleSeriesMessage(number, wParam);
        break;
    }
}

// In a replay that read a bad value, the steps of play are not taken. Kept apart from the
// steps, as the fault is nearly always clear.
[[gnu::noinline]] void HandleMatchMessageAfterFault(std::uint32_t number, std::uint32_t wParam) {
    if (IsStepOfPlay(number) && StopReplayAfterFault()) {
        return;
    }
    TakeMatchStep(number, wParam);
}

void HandleMatchMessage(std::uint32_t number, std::uint32_t wParam) {
    if (ReplayFault) {
        HandleMatchMessageAfterFault(number, wParam);
    } else {
        TakeMatchStep(number, wParam);
    }
}

// The pause ends when the WM_CONTINUEPLAY posted here arrives, so that it finds play waiting.
void HandleLeftClick() {
    if (IsMainWindowMessageQueued(WM_CONTINUEPLAY) ||
        ToolbarButtons.buttons[kNextOverButton].state == kButtonDisabled || WaitingForClick != 1) {
        return;
    }
    PostMainWindowMessage(WM_CONTINUEPLAY, 0);
}

} // namespace

std::uint16_t PendingPlayStep() {
    // The queued message of play and the step it stands for, the later steps first.
    constexpr std::pair<std::uint32_t, std::uint16_t> kQueuedSteps[] = {
        {WM_ENDTEST, kResumeTestEnd},       {WM_STARTINNINGS, kResumeInningsStart},
        {WM_ENDINNINGS, kResumeInningsEnd}, {WM_ENDOVER, kResumeOverEnd},
        {WM_PLAYBALL, kResumeInOver},       {WM_BALLPLAYED, kResumeInOver},
    };
    for (const auto& [message, step] : kQueuedSteps) {
        if (IsMainWindowMessageQueued(message)) {
            return step;
        }
    }
    return OverHasBegun() ? kResumeInOver : kResumeBeforeOver;
}

void ResumePlayAt(std::uint16_t step) {
    WaitingForClick = 0;
    PendingArgument = 0;
    DeliveryStepCount = step == kResumeInOver ? 1 : 0;
    switch (step) {
    case kResumeInOver:
        if (!IsInteractivePlay()) {
            PostMainWindowMessageOnce(WM_PLAYBALL, 0);
            break;
        }
        [[fallthrough]];
    case kResumeBeforeOver:
        PostMainWindowMessage(WM_OVERREADY, Current.overNumber);
        break;
    case kResumeOverEnd:
        PostMainWindowMessageOnce(WM_ENDOVER, Current.overNumber);
        break;
    case kResumeInningsEnd:
        PostMainWindowMessageOnce(WM_ENDINNINGS, 0);
        break;
    case kResumeInningsStart:
        PostMainWindowMessage(WM_STARTINNINGS, Current.inningsIndex);
        break;
    case kResumeTestEnd:
        PostMainWindowMessage(WM_ENDTEST, 0);
        break;
    default:
        break;
    }
}

void ZovuridProc(platform::WindowId, const platform::Message& message) {
    // The two messages of every ball are told first, before the window's own messages, as four
    // messages in five are one of them.
    if (!ReplayFault) {
        if (message.number == WM_PLAYBALL) {
            PlayBall();
            return;
        }
        if (message.number == WM_BALLPLAYED) {
            AfterBall();
            return;
        }
    }
    switch (message.number) {
    case platform::kPaintMessage:
        Take(InstalledMatchHandlers().paintTitleScreen);
        break;
    case platform::kCommandMessage:
        DispatchMenuCommand(int(message.wParam & 0xFFFF), message.lParam);
        break;
    case platform::kCloseMessage:
        ConfirmExit();
        break;
    case platform::kLeftButtonUpMessage:
        HandleLeftClick();
        break;
    case platform::kRightButtonUpMessage:
        if (WaitingForClick == 1) {
            Take(InstalledMatchHandlers().runScoreboardBox);
        }
        break;
    default:
        HandleMatchMessage(message.number, message.wParam);
        break;
    }
}

void ConfirmExit() {
    if (platform::ShowMessageBox("Are you sure you want to Exit?", "Exit Quillmont",
                                 platform::MessageButtons::YesNo,
                                 platform::MessageIcon::Question) != platform::MessageResult::Yes) {
        return;
    }
    Take(InstalledMatchHandlers().closeMatchLogs, "Closing Quillmont");
    platform::QuitMessageLoop(0);
}
