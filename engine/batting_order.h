// The computer captain's batting: the openers of an innings, and who goes in at a wicket with the
// night-watchman before stumps.
#pragma once

// Sends in the batsmen at XI positions 0 and 1 as striker and non-striker.
void StartBattingInnings();

// Sets the striker to the batsman who goes in next.
void ChooseNextBatsman();
