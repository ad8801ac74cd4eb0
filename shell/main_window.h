// The main window's procedure: painting, commands, closing, the mouse, and the chain of
// messages that plays a Test.
#pragma once

#include "platform/types.h"

void ZovuridProc(platform::WindowId window, const platform::Message& message);

// Asks "Are you sure you want to Exit?"; on Yes closes the match logs and ends the loop.
void ConfirmExit();
