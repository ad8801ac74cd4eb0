// A computer side's aggression after a wicket: the batsmen steady, the fielders attack.
#pragma once

// For a computer batting side outside a play-by-mail league: the batsman left at the non-striker's
// end and the team fall by 1, their marks moving to the runs.
void AdjustBattingAfterWicket();

// For a computer fielding side outside a play-by-mail league: the bowler due and the team rise by
// 1, their marks moving to the runs.
void AdjustBowlingAfterWicket();
