// Placing a dialog over the main window.
#include "platform/dialog_placement.h"

#include "platform/windows.h"

// Moves the dialog by half the difference between the two windows' sizes: a main window 800 wide
// at left 100 puts a 300 wide dialog at 350.
void CentreDialog(platform::WindowId window) {
    const platform::Rect main = platform::WindowRectangle(platform::MainWindow());
    const platform::Rect own = platform::WindowRectangle(window);
    const int left = main.left + (main.width() - own.width()) / 2;
    const int top = main.top + (main.height() - own.height()) / 2;
    platform::MoveWindow(window, {left, top, left + own.width(), top + own.height()});
}
