// The main window's procedure: painting, commands, closing, the mouse, and the chain of
// messages that plays a Test.
#pragma once

#include <cstdint>

#include "platform/types.h"

// The state the procedure keeps; all 0 at start.
extern std::int16_t PendingArgument;    // overs bowled, from the last WM_OVERREADY
extern std::uint16_t DeliveryStepCount; // non-zero from an over's first delivery to its end
extern std::uint16_t WaitingForClick;   // 1 while play waits for the user to continue

void ZovuridProc(platform::WindowId window, const platform::Message& message);

// Asks "Are you sure you want to Exit?"; on Yes closes the match logs and ends the loop.
void ConfirmExit();

// The procedure's state back to its start.
void ResetMainWindowState();
