// The main window's menu and accelerators: items by id with their states, kept here and
// mirrored by the back end; a chosen item or key reaches the main window as a command message.
#pragma once

#include <string>
#include <vector>

namespace platform {

enum class MenuItemState { Enabled, Greyed, Missing };

struct MenuNode {
    std::string text; // with & before the mnemonic
    int id = 0;       // 0 for a separator or a submenu
    std::string hint; // the key shown at the item's right
    bool separator = false;
    bool greyed = false;
    std::vector<MenuNode> children; // a submenu when not empty
};

struct Accelerator {
    std::string key; // "Ctrl+N", "Alt+F1", "F1", "Return", "Space", "7"
    int command = 0;
};

// Replaces the menu bar (its top-level nodes are the menus) and the accelerators.
void SetMainMenu(std::vector<MenuNode> menus, std::vector<Accelerator> accelerators);
const std::vector<MenuNode>& MainMenu();
const std::vector<Accelerator>& MainAccelerators();

// Greys or enables an item; an item not on the menu stays missing.
void EnableMenuItem(int id, bool enabled);
MenuItemState MenuItemStateOf(int id);
bool IsMenuItemGreyed(int id);

// For the back ends: the user chose the item or pressed the key of this command. It is dropped
// when its item is greyed or while a modal dialog, box or print job is open.
void ChooseMenuCommand(int id);

// For the tests: a key pressed by its name in the accelerators, as a back end passes it on (a
// key without a command does nothing); and no menu.
void PressKey(const std::string& key);
void ResetMenu();

} // namespace platform
