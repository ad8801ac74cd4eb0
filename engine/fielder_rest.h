// The fielders' rest: their fatigue falls during overs, breaks and stoppages.
#pragma once

// Lowers the fatigue of every player of the fielding side's XI by n, not below 0.
void RestFielders(int n);

// One over's rest: lowers every fatigue above 0 by 1 (the same as RestFielders(1), without the
// compare and select for each fielder, as it runs after every over).
void RestFieldersAfterOver();
