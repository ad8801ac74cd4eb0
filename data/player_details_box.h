// The Player Details box: the players by name and the chosen one's types, ratings and career.
#pragma once

// Shows the box over the main window and returns when it closes.
void RunPlayerBox();
