// The Bowlers window: the fielding side's bowlers with their fitness, type, innings figures and
// spell, and the choice of the next bowler by a person captaining that side.
#pragma once

#include <cstdint>

#include "platform/types.h"

// The row where the left button went down on the window, 65535 none.
extern std::uint16_t PressedBowlerRow;

// Redraws the list and sets which bowler buttons can be chosen; nothing unless play is watched
// at a layout width of 800 or more with the window enabled and both bowlers of the over known.
void DrawBowlers();

// The window's bowler buttons and mouse: a click on a button or on a row chooses that bowler,
// other clicks go on to the main window. False for a message it does not handle.
bool BowlersWindowProc(const platform::Message& message);
