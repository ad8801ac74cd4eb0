// The Squad Details box: the squads by name, the chosen one's results, and buttons for its
// averages, its ratings and its report.
#pragma once

// Shows the box over the main window and returns when it closes.
void RunSquadBox();
