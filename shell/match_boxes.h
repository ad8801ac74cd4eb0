// Installs the full scoreboard and the match points box where the Test and the main window
// show them.
#pragma once

void InstallMatchBoxes();
