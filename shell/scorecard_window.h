// The Scorecard window: the batting card of the innings in play with its extras, total and the
// fall of wickets.
#pragma once

// Redraws the card over a black fill; nothing unless play is watched at a layout width of 1024
// or more with the window enabled, or while bad light or rain stops play.
void DrawScorecard();
