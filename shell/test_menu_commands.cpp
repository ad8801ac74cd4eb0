// The commands of the Test menu that a person uses while captaining a side.
#include "shell/test_menu_commands.h"

#include "data/state.h"
#include "engine/crease_texts.h"
#include "engine/match_flow.h"
#include "engine/match_messages.h"
#include "engine/match_screen.h"
#include "engine/state.h"
#include "engine/test_commands.h"
#include "platform/menu.h"
#include "shell/match_windows.h"
#include "shell/pairing_aggression_boxes.h"
#include "shell/team_factor_box.h"

namespace {

// Each command here first checks that its toolbar button and menu item are open and otherwise does
// nothing. The aggression commands then run their box and afterwards redraw the Aggression window,
// whatever the box answered. Declaring asks for confirmation and leaves the end of the innings to
// a message for the main window.
constexpr int kBattingAggressionItem = 1301;
constexpr int kBowlingAggressionItem = 1302;
constexpr int kTeamAggressionItem = 1303;
constexpr int kDeclareInningsItem = 1305;

// The Aggression window shows the new values where the layout has one.
void RedrawAggressionWindow() {
    if (LayoutWidth >= LeastWidthShowing(kAggressionWindow)) {
        ShowWhileWatched(InstalledMatchScreen().drawAggressionWindow);
    }
}

} // namespace

bool IsMenuItemOpen(int menuItem) {
    return platform::MenuItemStateOf(menuItem) == platform::MenuItemState::Enabled;
}

bool IsCommandOpen(int button, int menuItem) {
    // A hot button counts as open too, since just the disabled state is refused. The button number
    // indexes the array unchecked, so callers must pass a valid one.
    return ToolbarButtons.buttons[button].state != kButtonDisabled && IsMenuItemOpen(menuItem);
}

void BattingAggressionCommand() {
    if (!IsCommandOpen(kBattingButton, kBattingAggressionItem)) {
        return;
    }
    RunBattingFactorBox(1);
    RedrawAggressionWindow();
}

void BowlingAggressionCommand() {
    if (!IsCommandOpen(kBowlingButton, kBowlingAggressionItem)) {
        return;
    }
    RunBowlingFactorBox(1);
    RedrawAggressionWindow();
}

void TeamAggressionCommand() {
    if (!IsCommandOpen(kTeamButton, kTeamAggressionItem)) {
        return;
    }
    // The 1 forces the box open even when the option suppresses automatic aggression boxes.
    RunTeamFactorBox(1);
    RedrawAggressionWindow();
}

void DeclareInningsCommand() {
    // The order matters: the question is not asked while the command is closed.
    if (IsCommandOpen(kDeclareButton, kDeclareInningsItem) && ConfirmDeclaration()) {
        PostMainWindowMessage(WM_ENDINNINGS, 0);
    }
}
