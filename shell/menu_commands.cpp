// The commands of the main window's menu and keys, and the menu the program offers.
#include "shell/menu_commands.h"

#include <algorithm>
#include <array>

#include "engine/match_flow.h"
#include "platform/menu.h"
#include "resources/main_menu.h"
#include "shell/about_box.h"
#include "shell/main_window.h"
#include "shell/options_commands.h"
#include "shell/series_commands.h"
#include "shell/test_menu_commands.h"

namespace {

struct MenuCommand {
    int id;
    void (*run)(std::int32_t lParam);
};

template <void (*Run)()> void WithoutArgument(std::int32_t) {
    Run();
}

// A key of the Test menu stands for its command, which it posts so that the command's checks
// apply to the key as well.
template <int Command> void PostCommand(std::int32_t) {
    PostMainWindowMessage(platform::kCommandMessage, Command);
}

// The commands the program carries out; the menu offers these alone.
constexpr std::array kCommands = {
    MenuCommand{1003, WithoutArgument<ConfirmExit>},
    MenuCommand{1201, WithoutArgument<StartNewSeriesCommand>},
    MenuCommand{1205, ShowSeriesResultsCommand},
    MenuCommand{1206, WithoutArgument<PlayNextSeriesTestCommand>},
    MenuCommand{1210, WithoutArgument<PlayNextSeriesTestCommand>},
    MenuCommand{1220, WithoutArgument<PlayOneOffTestCommand>},
    MenuCommand{1303, WithoutArgument<TeamAggressionCommand>},
    MenuCommand{1703, WithoutArgument<RunAboutBox>},
    MenuCommand{2100, WithoutArgument<DisplayOptionsCommand>},
    MenuCommand{2101, WithoutArgument<AggressionOptionsCommand>},
    MenuCommand{2102, WithoutArgument<GameOptionsCommand>},
    MenuCommand{2103, WithoutArgument<MatchOptionsCommand>},
    MenuCommand{2104, WithoutArgument<OutputOptionsCommand>},
    MenuCommand{2203, PostCommand<1303>},
};

const MenuCommand* FindCommand(int id) {
    const auto it = std::find_if(kCommands.begin(), kCommands.end(),
                                 [id](const MenuCommand& command) { return command.id == id; });
    return it == kCommands.end() ? nullptr : &*it;
}

// The nodes whose commands exist, without empty submenus or separators at an end or doubled.
std::vector<platform::MenuNode> Offered(const std::vector<platform::MenuNode>& nodes) {
    std::vector<platform::MenuNode> kept;
    for (const platform::MenuNode& node : nodes) {
        if (node.separator) {
            if (!kept.empty() && !kept.back().separator) {
                kept.push_back(node);
            }
        } else if (!node.children.empty()) {
            platform::MenuNode submenu = node;
            submenu.children = Offered(node.children);
            if (!submenu.children.empty()) {
                kept.push_back(std::move(submenu));
            }
        } else if (FindCommand(node.id) != nullptr) {
            kept.push_back(node);
        }
    }
    if (!kept.empty() && kept.back().separator) {
        kept.pop_back();
    }
    return kept;
}

} // namespace

void DispatchMenuCommand(int command, std::int32_t lParam) {
    if (const MenuCommand* found = FindCommand(command)) {
        found->run(lParam);
    }
}

void InstallMainMenu() {
    std::vector<platform::Accelerator> keys;
    for (const platform::Accelerator& key : resources::MainAcceleratorsResource()) {
        if (FindCommand(key.command) != nullptr) {
            keys.push_back(key);
        }
    }
    platform::SetMainMenu(Offered(resources::MainMenuResource()), std::move(keys));
}
