// The main window's menu and accelerators.
#include "platform/menu.h"

#include "platform/backend.h"
#include "platform/message_queue.h"
#include "platform/windows.h"

namespace platform {

namespace {

std::vector<MenuNode> menuBar;
std::vector<Accelerator> keys;

MenuNode* FindItem(std::vector<MenuNode>& nodes, int id) {
    for (MenuNode& node : nodes) {
        if (node.id == id && !node.separator && node.children.empty()) {
            return &node;
        }
        if (MenuNode* found = FindItem(node.children, id)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

void SetMainMenu(std::vector<MenuNode> menus, std::vector<Accelerator> accelerators) {
    menuBar = std::move(menus);
    keys = std::move(accelerators);
    ActiveBackend().menuChanged();
}

const std::vector<MenuNode>& MainMenu() {
    return menuBar;
}

const std::vector<Accelerator>& MainAccelerators() {
    return keys;
}

void EnableMenuItem(int id, bool enabled) {
    if (MenuNode* item = FindItem(menuBar, id); item != nullptr && item->greyed == enabled) {
        item->greyed = !enabled;
        ActiveBackend().menuChanged();
    }
}

MenuItemState MenuItemStateOf(int id) {
    const MenuNode* item = FindItem(menuBar, id);
    if (item == nullptr) {
        return MenuItemState::Missing;
    }
    return item->greyed ? MenuItemState::Greyed : MenuItemState::Enabled;
}

bool IsMenuItemGreyed(int id) {
    return MenuItemStateOf(id) == MenuItemState::Greyed;
}

void ChooseMenuCommand(int id) {
    if (MenuItemStateOf(id) == MenuItemState::Greyed || IsModalOpen()) {
        return;
    }
    if (MainWindow() != kNoWindow) {
        PostWindowMessage(MainWindow(), {kCommandMessage, std::uint32_t(id), 0});
    }
}

void PressKey(const std::string& key) {
    for (const Accelerator& accelerator : keys) {
        if (accelerator.key == key) {
            ChooseMenuCommand(accelerator.command);
            return;
        }
    }
}

void ResetMenu() {
    menuBar.clear();
    keys.clear();
}

} // namespace platform
