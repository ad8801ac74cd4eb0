// The commands of the main window's menu and keys, and the menu the program offers.
#pragma once

#include <cstdint>

// Carries out a command of the menu, a key or a toolbar button; an id without a command does
// nothing.
void DispatchMenuCommand(int command, std::int32_t lParam);

// Puts the menu and keys of the commands the program carries out on the main window.
void InstallMainMenu();
