// The in-match commands of a Test: each a toolbar button and a menu item, enabled and greyed
// together.
#include "engine/test_commands.h"

#include "data/state.h"
#include "platform/menu.h"

bool SetTestCommand(int button, int menuItem, bool enabled) {
    platform::EnableMenuItem(menuItem, enabled);
    ToolbarStructure& state = ToolbarButtons.buttons[button];
    if ((state.state == kButtonDisabled) == !enabled) {
        return false;
    }
    state.state = enabled ? kButtonNormal : kButtonDisabled;
    return true;
}

void DisableTestCommands() {
    for (ToolbarStructure& button : ToolbarButtons.buttons) {
        button.state = kButtonDisabled;
    }
    for (int item = 1301; item <= 1309; ++item) {
        platform::EnableMenuItem(item, false);
    }
}
