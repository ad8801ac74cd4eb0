// The process-wide state of the shell.
#include "shell/state.h"

std::int16_t LayoutWidth = 640;
std::int16_t LayoutHeight = 480;
std::uint16_t MainWindowEraseFlag = 0;

void ResetShellState() {
    LayoutWidth = 640;
    LayoutHeight = 480;
    MainWindowEraseFlag = 0;
}
