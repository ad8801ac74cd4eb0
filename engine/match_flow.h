// How the engine moves a Test on: posting the next step to the main window, and whether a person
// watches the play.
#pragma once

#include <cstdint>

#include "data/state.h"
#include "engine/replay_values.h"

// The calls the chain of match messages needs of the window system.
void PostMainWindowMessage(std::uint32_t message, std::uint32_t wParam);
bool IsMainWindowMessageQueued(std::uint32_t message);
bool IsMenuItemGrayed(int menuItem);

// Posts the message unless one of the same number is already queued.
void PostMainWindowMessageOnce(std::uint32_t message, std::uint32_t wParam);

// Whether the Test is played so that a person sees it: a side human or replayed, or the
// option to watch computer against computer. Defined here, as every delivery asks it.
inline bool IsInteractivePlay() {
    constexpr std::uint32_t kWatchedBits = 2 | 4 | 8 | 16;
    return (BothSidesControl() & (kWatchedBits << 16 | kWatchedBits)) != 0 ||
           (Options.gameBits & kWatchComputerSeries) != 0;
}
