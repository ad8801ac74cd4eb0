// How the engine moves a Test on: posting the next step to the main window, and whether a person
// watches the play.
#include "engine/match_flow.h"

#include "data/state.h"
#include "platform/menu.h"
#include "platform/message_queue.h"
#include "platform/windows.h"

void PostMainWindowMessage(std::uint32_t message, std::uint32_t wParam) {
    platform::PostToMainWindow({message, wParam, 0});
}

bool IsMainWindowMessageQueued(std::uint32_t message) {
    return platform::IsMessageQueued(platform::MainWindow(), message);
}

bool IsMenuItemGrayed(int menuItem) {
    return platform::IsMenuItemGreyed(menuItem);
}

void PostMainWindowMessageOnce(std::uint32_t message, std::uint32_t wParam) {
    platform::PostToMainWindowOnce({message, wParam, 0});
}
