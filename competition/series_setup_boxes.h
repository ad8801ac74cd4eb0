// The boxes that set up a new series and a one-off Test.
#pragma once

// Each runs its box over the main window and, at a valid OK, fills CurrentSeries from it.
// Returns 1 after a valid OK; 0 when the box was cancelled or closed, or did not open because
// the squad table holds fewer than two squads.
int RunNewSeriesBox();
int RunOneOffTestBox();
