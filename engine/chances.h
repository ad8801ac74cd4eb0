// The chances of a delivery: bowled, LBW appeals, stumpings, catches and run-outs, live and
// read back in a replay.
#pragma once

// Each returns 1 when the delivery ended the innings, else 0.

// Live play: chooses the kind of chance and plays it.
int DrawChance();

// Live play: who is involved and how hard the chance was; the wicket or the escape.
int DrawLbwAppeal();
int DrawStumpingChance();
int DrawCatchingChance();
// runs -1 draws the runs taken when the chance is missed.
int DrawRunOutChance(int runs);

// A replay: the recorded escapes, read back from the Test's log.
int ReplayLbwAppeal();
int ReplayStumpingChance();
int ReplayCatchingChance();
int ReplayRunOutChance(int runs);
