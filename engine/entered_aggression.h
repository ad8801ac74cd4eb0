// In a play-by-mail league the aggressions entered with a side's XI hold for the whole Test.
#pragma once

// Puts the entered bowling aggressions back for the two bowlers and the fielding side's team.
void ApplyEnteredBowlingAggression(int side);

// Puts the entered batting aggressions back for the two batsmen and the batting side's team.
void ApplyEnteredBattingAggression(int side);
