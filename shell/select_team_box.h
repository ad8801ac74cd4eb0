// The box in which a person picks a side's XI, its batting order being the order of ticking.
#pragma once

// Opens the box over the main window for the side (0 home, 1 away) of the series; it ends only
// with eleven picked, stored as the side's XI of the Test in play.
void RunSelectTeamBox(int side);
