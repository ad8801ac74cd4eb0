// The commands of the main window's menu, keys and toolbar, and the menu put on the window.
#pragma once

#include <cstdint>

// Carries out a command of the menu, a key or a toolbar button; an id without a command does
// nothing.
void DispatchMenuCommand(int command, std::int32_t lParam);

// Puts the menu and its keys on the main window.
void InstallMainMenu();
