// The boxes of the toss: the toss set by hand, a person's call and a person's choice on winning.
#pragma once

// The toss set by hand: on OK the toss winner and the sides batting and fielding first are set;
// Cancel or closing it sets nothing.
void RunTossSettingsBox();

// The away side's call, asked of its captain: 0 heads, 1 tails. The box ends only by a call.
int RunChooseTossBox();

// The toss winner's choice, asked of its captain: 0 bat, 1 bowl. The box ends only by a choice.
int RunWonTossBox();
