// The computer captains' aggression in the fourth innings, from the state of the chase.
#pragma once

// The runs a batting side must make since its marks before it attacks more: a batsman's
// aggression rises past half of it, the team's past all of it. need is the runs to win,
// oversLeft may be below 0.
int ChaseBattingStep(int need, int wicketsInHand, int oversLeft);

// The runs a fielding side may concede since its marks before it defends more, read the same way.
int ChaseFieldingStep(int need, int wicketsInHand, int oversLeft);

// The per-over step of the fourth innings for each side the computer captains; the fourth innings
// is never declared, so the result is always false.
bool AdjustAggressionForChase();
