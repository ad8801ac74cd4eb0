// The box that announces a Test: its ordinal and ground, its two squads and their controllers.
#pragma once

#include "platform/types.h"

// Shows the box over the main window; the Test goes on however it closes.
void RunNewTestBox();

// OK ends the box with 1, closing it with 0.
void NewTestBoxProc(platform::WindowId box, const platform::Message& message);
