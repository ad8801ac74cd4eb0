// The size of the main window and of the match layout, from the screen-size option.
#pragma once

struct WindowSize {
    int width;
    int height;
};

// The window's size for a resolution option (0 the screen's own, at most 1280 x 1024; 1 to 5
// the fixed sizes), never larger than the screen.
WindowSize MainWindowSizeFor(int resolution, WindowSize screen);

// The layout width a window width is drawn at: the largest layout width not above it, at
// least 640.
int LayoutWidthFor(int windowWidth);
