// The main window's procedure: painting, commands, closing, the mouse, and the chain of
// messages that plays a Test.
#pragma once

#include <cstdint>

#include "platform/types.h"

void ZovuridProc(platform::WindowId window, const platform::Message& message);

// Asks "Are you sure you want to Exit?"; on Yes closes the match logs and ends the loop.
void ConfirmExit();

// Where the chain of a Test stands between two of its steps, for a saved position: the step that
// the queued messages or the pause for a click lead to next (a ResumeStep).
std::uint16_t PendingPlayStep();

// Takes a resumed Test on from the step it was saved at. Before an over or within one it waits
// for a click as at any over's start when a person watches, and then starts the over or plays
// its next delivery; the other steps are taken at once.
void ResumePlayAt(std::uint16_t step);
