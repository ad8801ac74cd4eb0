// Installs the match windows' layout, repaint, controls and toolbar where the Test calls them.
#pragma once

void InstallMatchWindows();
