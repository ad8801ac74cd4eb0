// Who captains a side of the Test in play: the computer or a person at the screen.
#pragma once

bool IsComputerSide(int side);
bool IsPersonSide(int side);

// Whether the computer captain chooses the side's bowlers: a side it captains, and in a replay a
// side it captained when the Test was played, so that the replay changes bowlers as the play did
// and tells of it in the same words.
bool ComputerChoosesBowlers(int side);
