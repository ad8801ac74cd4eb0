// The match header: the two squads, the Test of the series, its ground and the series score.
#pragma once

// Redraws the header over a black fill; nothing unless play is watched at a layout width of 1024
// or more with the window enabled.
void DrawMatchHeader();
