// The commands of the main window's menu and keys, and the menu the program offers.
#include "shell/menu_commands.h"

#include "platform/menu.h"
#include "shell/about_box.h"
#include "shell/main_window.h"

namespace {

constexpr int kExitCommand = 1003;
constexpr int kAboutCommand = 1703;

} // namespace

void DispatchMenuCommand(int command, std::int32_t) {
    switch (command) {
    case kExitCommand:
        ConfirmExit();
        break;
    case kAboutCommand:
        RunAboutBox();
        break;
    default:
        break;
    }
}

void InstallMainMenu() {
    std::vector<platform::MenuNode> menus(2);
    menus[0].text = "&File";
    menus[0].children.push_back({"E&xit Zovurid...", kExitCommand, "Alt+F4", false, false, {}});
    menus[1].text = "&Help";
    menus[1].children.push_back({"&About", kAboutCommand, "Alt+F1", false, false, {}});
    platform::SetMainMenu(std::move(menus), {{"Alt+F4", kExitCommand}, {"Alt+F1", kAboutCommand}});
}
