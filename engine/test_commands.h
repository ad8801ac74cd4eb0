// The in-match commands of a Test: each a toolbar button and a menu item, enabled and greyed
// together.
#pragma once

enum TestCommandButton {
    kBattingButton = 0,
    kBowlingButton = 1,
    kTeamButton = 2,
    kNewBowlerButton = 3,
    kDeclareButton = 4,
    kScoreboardButton = 5,
    kNextOverButton = 6,
};

// Enables or disables a toolbar button with its menu item; true when the button changed.
bool SetTestCommand(int button, int menuItem, bool enabled);

// Disables all seven buttons and greys the Test menu's items 1301-1309.
void DisableTestCommands();
