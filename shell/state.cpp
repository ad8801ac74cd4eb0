// The process-wide state of the shell.
#include "shell/state.h"

#include "shell/match_windows.h"

// Defines the shell's shared variables and returns them to their starting values; a variable added
// here needs its line in ResetShellState too.
std::int16_t PendingArgument = 0;
std::uint16_t DeliveryStepCount = 0;
std::uint16_t WaitingForClick = 0;
MatchHandlers InstalledHandlers{};
std::uint16_t MainWindowEraseFlag = 0;

void ResetShellState() {
    PendingArgument = 0;
    DeliveryStepCount = 0;
    WaitingForClick = 0;
    InstalledHandlers = MatchHandlers{};
    MainWindowEraseFlag = 0;
    ResetMatchWindows();
}
