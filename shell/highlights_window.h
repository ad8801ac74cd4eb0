// The Highlights window: the latest notable events of the match, the newest at the bottom.
#pragma once

// Redraws the highlight lines over a black fill; nothing unless play is watched at a layout
// width of 1024 or more with the window enabled, nor while bad light or rain stops play.
void DrawHighlights();
