// The main window's own face between Tests: the title, the version and the next step.
#pragma once

void PaintTitleScreen();
