// The Qt menu bar and shortcuts of the main window, built from the menu model.
#pragma once

class QMainWindow;

namespace platform {

// Replaces the window's menu bar and shortcuts with the model's present ones.
void BuildMenuBar(QMainWindow& window);

} // namespace platform
