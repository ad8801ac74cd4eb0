// Who captains a side of the Test in play: the computer or a person at the screen.
#pragma once

bool IsComputerSide(int side);
bool IsPersonSide(int side);
