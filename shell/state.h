// The process-wide state of the shell: the main window procedure's words, the steps it calls and
// the main window's erase flag.
#pragma once

#include <cstdint>

#include "shell/match_handlers.h"

// The words the main window's procedure keeps; all 0 at start.
extern std::int16_t PendingArgument;    // overs bowled, from the last WM_OVERREADY
extern std::uint16_t DeliveryStepCount; // non-zero from an over's first delivery to its end
extern std::uint16_t WaitingForClick;   // 1 while play waits for the user to continue

// The steps of the message chain as the code that carries them out installed them.
extern MatchHandlers InstalledHandlers;

// 1 when the main window's next paint fills its background first.
extern std::uint16_t MainWindowEraseFlag;

void ResetShellState();
