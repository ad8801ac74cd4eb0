// The size of the main window and of the match layout, from the screen-size option.
#include "shell/main_window_size.h"

#include <algorithm>

namespace {

// Fits the main window to the screen and maps a window width to a layout width; LayoutWidthFor
// keeps the last match, so this table must stay in ascending width.
constexpr WindowSize kLayoutSizes[] = {
    {640, 480}, {800, 600}, {1024, 768}, {1152, 864}, {1280, 1024},
};

} // namespace

WindowSize MainWindowSizeFor(int resolution, WindowSize screen) {
    WindowSize size = resolution >= 1 && resolution <= 5
                          ? kLayoutSizes[resolution - 1]
                          : WindowSize{std::min(screen.width, 1280), std::min(screen.height, 1024)};
    // Both measures fall back together: 1152 x 864 on a 1024 x 768 screen gives 1024 x 768.
    if (screen.width < size.width) {
        size = screen;
    }
    size.height = std::min(size.height, screen.height);
    return size;
}

int LayoutWidthFor(int windowWidth) {
    int layout = kLayoutSizes[0].width;
    for (const WindowSize& candidate : kLayoutSizes) {
        if (candidate.width <= windowWidth) {
            layout = candidate.width;
        }
    }
    return layout;
}
