// The Over window: a row for each over of the innings with its bowler and a framed icon for each
// ball, and the notice that bad light or rain stopped play.
#pragma once

// Redraws the rows and the notice, from the green background when asked; nothing unless play is
// watched and the Over window is enabled.
void DrawOverWindow(bool fromBackground);

// Draws the latest delivery's icons at the next place in the current over's row and moves that
// place on.
void DrawLatestBallIcon();
