// The end of a series: its record lists, its summary, the menu and the saved database; after a
// replay, the series put back as it was before it.
#pragma once

// Handles the end of the current series outside a league; the steps of a league's fixtures are
// not taken here.
void EndSeries();
