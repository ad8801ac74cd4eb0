// The fielders' rest: their fatigue falls during overs, breaks and stoppages.
#pragma once

// Lowers the fatigue of every player of the fielding side's XI by n, not below 0.
void RestFielders(int n);
