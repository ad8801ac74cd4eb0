// The box with the performance points both XIs earned in CurrentTest.
#pragma once

#include "platform/types.h"

// Shows the box over the main window and returns when it closes.
void RunTestRatingBox();
