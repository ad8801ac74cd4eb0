// The computer's choice of a side's XI, keeper and bowlers, and the check of a picked XI.
#pragma once

// Chooses and stores the side's XI, keeper and bowler list.
void PickComputerTeam(int side);

// Takes the side's XI from the Test, orders its batting when reorder is non-zero, chooses the
// keeper and the bowler list and stores the XI again; always 1.
int CheckPickedTeam(int side, int reorder);
