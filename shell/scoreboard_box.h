// The box with the full scorecard of one innings of the Test, its state in the caption.
#pragma once

#include "platform/types.h"

// Shows the innings CurrentInnings points at over the main window and returns when it closes.
void RunScoreboardBox();

// Shows an earlier innings (0-2) of CurrentTest in the box, leaving the state of play as it was.
void ShowInningsScoreboard(int innings);
