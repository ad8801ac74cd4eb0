// The bowler of a new over: recorded or read back, his spell, the bowling change it makes, and
// his place in the innings' and the side's lists of bowlers.
#pragma once

void ChangeBowler();
