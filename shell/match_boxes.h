// Installs the full scoreboard, the match points box and the team aggression box where the Test
// and the main window show them.
#pragma once

void InstallMatchBoxes();
