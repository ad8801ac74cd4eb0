// The computer captain's batting: the openers, the next batsman and the night-watchman.
#pragma once

// Sends in the batsmen at XI positions 0 and 1 as striker and non-striker.
void StartBattingInnings();

// Sets the striker to the batsman who goes in next.
void ChooseNextBatsman();
