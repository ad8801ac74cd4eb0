// The boxes in which a person sets how boldly each batsman at the crease plays each current
// bowler, and how boldly each of those bowlers attacks each batsman.
#pragma once

// Each first gives the pairings at the crease that have no value yet the default of the
// aggression options, so that every pairing there has one afterwards, whatever the box answers.
// Then it opens its box over the main window: 1 after OK, 0 when the box was closed from its
// title bar. Unless forced, it answers 1 without opening while the aggression boxes are not to
// be shown automatically.
int RunBattingFactorBox(int force);
int RunBowlingFactorBox(int force);
