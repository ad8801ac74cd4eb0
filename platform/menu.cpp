// The main window's menu and accelerators.
#include "platform/menu.h"

#include <unordered_map>

#include "platform/backend.h"
#include "platform/message_queue.h"
#include "platform/windows.h"

namespace platform {

namespace {

// The pointers in itemsById lead into this tree, so it must not gain, lose or move nodes without
// being indexed again.
std::vector<MenuNode> menuBar;
std::vector<Accelerator> keys;
// The items of the menu by id, the first of an id in the menu's order; every end of a Test
// and start of an innings sets dozens of them.
std::unordered_map<int, MenuNode*> itemsById;

void IndexItems(std::vector<MenuNode>& nodes) {
    for (MenuNode& node : nodes) {
        // A node with children is left out, so EnableMenuItem cannot reach a submenu by its id.
        if (!node.separator && node.children.empty()) {
            itemsById.emplace(node.id, &node);
        }
        IndexItems(node.children);
    }
}

MenuNode* FindItem(int id) {
    const auto found = itemsById.find(id);
    return found == itemsById.end() ? nullptr : found->second;
}

} // namespace

void SetMainMenu(std::vector<MenuNode> menus, std::vector<Accelerator> accelerators) {
    menuBar = std::move(menus);
    keys = std::move(accelerators);
    // Emptied before indexing: the old pointers lead to nodes of the menu just replaced, and
    // emplace would keep them for ids that appear again.
    itemsById.clear();
    IndexItems(menuBar);
    ActiveBackend().menuChanged();
}

const std::vector<MenuNode>& MainMenu() {
    return menuBar;
}

const std::vector<Accelerator>& MainAccelerators() {
    return keys;
}

void EnableMenuItem(int id, bool enabled) {
    // Equal flags mean the item is in the other state: greyed and enabled both true turns greyed
    // to false. A call that changes nothing leaves the back end undisturbed.
    if (MenuNode* item = FindItem(id); item != nullptr && item->greyed == enabled) {
        item->greyed = !enabled;
        ActiveBackend().menuChanged();
    }
}

MenuItemState MenuItemStateOf(int id) {
    const MenuNode* item = FindItem(id);
    if (item == nullptr) {
        return MenuItemState::Missing;
    }
    return item->greyed ? MenuItemState::Greyed : MenuItemState::Enabled;
}

bool IsMenuItemGreyed(int id) {
    return MenuItemStateOf(id) == MenuItemState::Greyed;
}

void ChooseMenuCommand(int id) {
    // A missing item passes this test, so an accelerator whose command is on no menu still posts
    // it.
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
    // Unlike SetMainMenu, this does not tell the back end.
    menuBar.clear();
    keys.clear();
    itemsById.clear();
}

} // namespace platform
