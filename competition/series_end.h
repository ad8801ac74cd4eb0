// The end of a series: its record lists, its summary, the menu and the saved database; after a
// replay, the series put back as it was before it.
#pragma once

// Handles the end of the current series: in a league the finished fixture is kept in the
// league's grid and the next one starts or waits; after a replay the series is put back.
void EndSeries();
