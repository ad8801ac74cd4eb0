// The program's run from the single-instance check to shutdown.
#pragma once

// Starts the one copy of the game, runs its loop and shuts down; the exit code is the loop's
// code, or -1 when another copy runs.
int RunZovurid();
