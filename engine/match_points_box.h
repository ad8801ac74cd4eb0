// The box with the performance points both XIs earned in CurrentTest.
#pragma once

#include "platform/types.h"

// Shows the box over the main window and returns when it closes.
void RunTestRatingBox();

// OK ends the box with 1, closing it with 0; a paint draws the points.
void TestRatingBoxProc(platform::WindowId box, const platform::Message& message);

// Each side's players with their batting, bowling and fielding points and the total, as the
// ratings count them.
void PaintTestRatingBox(platform::WindowId box);
