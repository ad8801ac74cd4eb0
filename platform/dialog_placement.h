// Placing a dialog over the main window.
#pragma once

#include "platform/types.h"

// Centres the window on the main window, keeping its size; a window larger than the main
// window reaches out past its left and top. The divisions truncate toward zero.
void CentreDialog(platform::WindowId window);
