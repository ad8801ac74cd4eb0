// A series of the starter database between computer captains, watched over by over on the match
// windows through the main window's message chain.
#pragma once

#include <cstdint>

#include "tests/engine/starter_series_fixture.h"

class WatchedSeries : public StarterSeries {
  protected:
    // Sets the series up to be watched, with a main window of that size, its menu, the toolbar
    // and the match windows at that layout width; no notice boxes.
    void SetUpWatchedSeries(std::uint64_t seed, int width, int height);

    // Handles the main window's messages until none is left.
    static void RunUntilIdle();
};
