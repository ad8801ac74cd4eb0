// The toss before the first innings: played, set by hand, or read back in a replay.
#pragma once

// Settles the toss winner and the sides batting and fielding first, and records the winner and
// the side batting first in the Test's log; a replay reads them from there instead.
void PlayToss();
