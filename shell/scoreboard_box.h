// The box with the full scorecard of one innings of the Test, its state in the caption.
#pragma once

#include "platform/types.h"

// Shows the innings CurrentInnings points at over the main window and returns when it closes.
void RunScoreboardBox();

// OK ends the box with 1, closing it with 0; a paint draws the innings and sets the caption.
void ScoreboardBoxProc(platform::WindowId box, const platform::Message& message);

// The innings' batting, extras, total, fall of wickets and bowling, the scores of the innings
// before it and the target.
void PaintInningsScoreboard(platform::WindowId box);

// Shows an earlier innings (0-2) of CurrentTest in the box, leaving the state of play as it was.
void ShowInningsScoreboard(int innings);
