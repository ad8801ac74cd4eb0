// A wicket: the dismissal in the scorecard and the fall of wickets, the points, the texts and the
// next batsman with his aggression.
#pragma once

// Sets for a fielder to be read back from the Test's log (a replay).
inline constexpr int kFielderFromLog = 65535;

// Takes the striker's wicket with a how-out code of the innings record. The fielder is an XI
// position with bit 7 set when the non-striker was run out; a replay passes kFielderFromLog and
// a difficulty of 0, which are read back instead. Returns 1 when the innings ended.
int TakeWicket(int howOut, int fielder, int difficulty);
