// The Ground Details box: the grounds by name and the Tests played at the one chosen.
#pragma once

// Shows the box over the main window and returns when it closes.
void RunGroundBox();
