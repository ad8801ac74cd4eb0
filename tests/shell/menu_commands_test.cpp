// The menu put on the main window: its menus, items, keys and start states, and the help commands.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/state.h"

#include "platform/menu.h"
#include "platform/windows.h"
#include "resources/main_menu.h"
#include "shell/menu_commands.h"
#include "tests/engine/starter_series_fixture.h"
#include "tests/support/headless.h"

namespace {

using platform::MenuItemState;
using platform::MenuNode;

void CollectIds(const std::vector<MenuNode>& nodes, std::vector<int>& ids) {
    for (const MenuNode& node : nodes) {
        if (!node.separator && node.children.empty()) {
            ids.push_back(node.id);
        }
        CollectIds(node.children, ids);
    }
}

TEST(MenuCommands, TheMenuHoldsEveryItemInItsMenuWithItsKeysAndStartStates) {
    InstallMainMenu();
    const std::vector<MenuNode>& menus = platform::MainMenu();
    ASSERT_EQ(menus.size(), 10u);
    EXPECT_EQ(menus[0].text, "&File");
    ASSERT_EQ(menus[0].children.size(), 6u);
    EXPECT_EQ(menus[0].children[0].text, "&Read Data");
    EXPECT_EQ(menus[0].children[1].text, "&Write Data");
    EXPECT_TRUE(menus[0].children[2].separator);
    EXPECT_EQ(menus[0].children[3].text, "&Convert old Quillmont Database...");
    EXPECT_TRUE(menus[0].children[4].separator);
    EXPECT_EQ(menus[0].children[5].text, "E&xit Zovurid...");
    EXPECT_EQ(menus[0].children[5].hint, "Alt+F4");
    EXPECT_EQ(platform::MenuItemStateOf(1001), MenuItemState::Greyed);
    EXPECT_EQ(platform::MenuItemStateOf(1002), MenuItemState::Greyed);
    EXPECT_EQ(platform::MenuItemStateOf(1004), MenuItemState::Enabled);
    EXPECT_EQ(menus[1].text, "&Test");
    std::vector<int> test;
    CollectIds(menus[1].children, test);
    EXPECT_EQ(test, (std::vector<int>{1301, 1302, 1303, 1304, 1305, 1306, 1307, 1308, 1309}));
    EXPECT_EQ(menus[1].children[0].hint, "1");
    EXPECT_EQ(platform::MenuItemStateOf(1303), MenuItemState::Greyed);
    EXPECT_EQ(menus[2].text, "&Series");
    std::vector<int> series;
    CollectIds(menus[2].children, series);
    EXPECT_EQ(series, (std::vector<int>{1201, 1220, 1206, 1202, 1203, 1204, 1205}));
    EXPECT_EQ(platform::MenuItemStateOf(1201), MenuItemState::Enabled);
    EXPECT_EQ(platform::MenuItemStateOf(1206), MenuItemState::Greyed);
    EXPECT_EQ(platform::MenuItemStateOf(1205), MenuItemState::Greyed);
    EXPECT_EQ(menus[3].text, "&League");
    std::vector<int> league;
    CollectIds(menus[3].children, league);
    EXPECT_EQ(league, (std::vector<int>{1800, 1810, 1801, 1802, 1803, 1804, 1805, 1806}));
    EXPECT_EQ(menus[3].children[0].hint, "Ctrl+L");
    EXPECT_EQ(platform::MenuItemStateOf(1800), MenuItemState::Enabled);
    EXPECT_EQ(platform::MenuItemStateOf(1810), MenuItemState::Greyed);
    EXPECT_EQ(platform::MenuItemStateOf(1801), MenuItemState::Greyed);
    EXPECT_EQ(platform::MenuItemStateOf(1806), MenuItemState::Enabled);
    EXPECT_EQ(menus[4].text, "&Details");
    std::vector<int> details;
    CollectIds(menus[4].children, details);
    EXPECT_EQ(details, (std::vector<int>{1401, 1402, 1403}));
    EXPECT_EQ(menus[4].children[0].hint, "Ctrl+S");
    EXPECT_EQ(platform::MenuItemStateOf(1402), MenuItemState::Enabled);
    // The records: the ratings, then the lists by kind, then the groups and the site.
    const MenuNode& records = menus[5];
    EXPECT_EQ(records.text, "&Records");
    ASSERT_EQ(records.children.size(), 10u);
    EXPECT_EQ(records.children[0].text, "&Ratings");
    EXPECT_EQ(records.children[0].children[2].text, "B&owling Ratings");
    EXPECT_EQ(records.children[0].children[2].hint, "Ctrl+O");
    EXPECT_TRUE(records.children[1].separator);
    const MenuNode& select = records.children[2];
    EXPECT_EQ(select.text, "&Select");
    ASSERT_EQ(select.children.size(), 4u);
    EXPECT_EQ(select.children[1].text, "B&owling Records");
    EXPECT_EQ(select.children[1].children[5].text, "Wicket Strike Rate");
    std::vector<int> lists;
    CollectIds(records.children, lists);
    std::vector<int> expected = {1610, 1611, 1612, 1613, 1614, 1615};
    for (const auto& [first, last] : {std::pair{1620, 1629},
                                      {1630, 1636},
                                      {1640, 1647},
                                      {1651, 1654},
                                      {1602, 1605},
                                      {1601, 1601}}) {
        for (int id = first; id <= last; ++id) {
            expected.push_back(id);
        }
    }
    std::vector<int> offered = expected;
    offered.push_back(1607);
    EXPECT_EQ(lists, offered);
    EXPECT_EQ(records.children[7].text, "&All Records");
    EXPECT_EQ(records.children[7].hint, "Ctrl+A");
    for (const int id : expected) {
        EXPECT_EQ(platform::MenuItemStateOf(id), MenuItemState::Greyed) << id;
    }
    EXPECT_TRUE(records.children[8].separator);
    EXPECT_EQ(records.children[9].text, "HTML Records");
    EXPECT_EQ(platform::MenuItemStateOf(1607), MenuItemState::Enabled);
    EXPECT_EQ(menus[6].text, "&Database");
    std::vector<int> database;
    CollectIds(menus[6].children, database);
    EXPECT_EQ(database, (std::vector<int>{1901, 1902, 1903, 1904, 1909, 1910, 1906}));
    EXPECT_EQ(platform::MenuItemStateOf(1903), MenuItemState::Enabled);
    EXPECT_EQ(platform::MenuItemStateOf(1910), MenuItemState::Enabled);
    EXPECT_EQ(menus[7].text, "&Archive");
    std::vector<int> archive;
    CollectIds(menus[7].children, archive);
    EXPECT_EQ(archive, (std::vector<int>{2000, 2001, 2002, 2003}));
    ASSERT_EQ(menus[7].children.size(), 5u);
    EXPECT_EQ(menus[7].children[0].text, "Archive Series...");
    EXPECT_EQ(menus[7].children[1].text, "Archive League...");
    EXPECT_TRUE(menus[7].children[2].separator);
    EXPECT_EQ(menus[7].children[3].text, "View Archived Series...");
    EXPECT_EQ(menus[7].children[4].text, "View Archived League...");
    EXPECT_EQ(platform::MenuItemStateOf(2000), MenuItemState::Greyed);
    EXPECT_EQ(platform::MenuItemStateOf(2001), MenuItemState::Greyed);
    EXPECT_EQ(platform::MenuItemStateOf(2002), MenuItemState::Enabled);
    EXPECT_EQ(platform::MenuItemStateOf(2003), MenuItemState::Enabled);
    EXPECT_EQ(menus[8].text, "&Options");
    std::vector<int> options;
    CollectIds(menus[8].children, options);
    EXPECT_EQ(options, (std::vector<int>{2100, 2101, 2102, 2103, 2104}));
    EXPECT_EQ(platform::MenuItemStateOf(2103), MenuItemState::Enabled);
    EXPECT_EQ(menus[9].text, "&Help");
    std::vector<int> help;
    CollectIds(menus[9].children, help);
    EXPECT_EQ(help, (std::vector<int>{1701, 1703}));
    EXPECT_TRUE(menus[9].children[1].separator);
    EXPECT_EQ(platform::MenuItemStateOf(1202), MenuItemState::Greyed);
    EXPECT_EQ(platform::MenuItemStateOf(1805), MenuItemState::Greyed);
    std::vector<int> keys;
    for (const platform::Accelerator& key : platform::MainAccelerators()) {
        keys.push_back(key.command);
    }
    EXPECT_EQ(keys, (std::vector<int>{1702, 1703, 1003, 1201, 1210, 1800, 1801, 1802, 1401,
                                      1402, 1403, 1601, 1610, 1612, 1614, 2210, 2211, 2200,
                                      2201, 2202, 2203, 2204, 2205, 2206, 2207}));
}

// F1 and the contents command open the list of pages, Help on Help the page on the help window.
TEST(MenuCommands, TheHelpCommandsOpenTheirPages) {
    platform::CreateMainWindow({"Quillmont",
                                {0, 0, 640, 480},
                                {},
                                "",
                                [](platform::WindowId, const platform::Message& message) {
                                    if (message.number == platform::kCommandMessage) {
                                        DispatchMenuCommand(int(message.wParam), message.lParam);
                                    }
                                }});
    InstallMainMenu();
    platform::PressKey("F1");
    Headless().runUntilIdle();
    DispatchMenuCommand(1701, 0);
    DispatchMenuCommand(1702, 0);
    EXPECT_EQ(Headless().shownHelpPages,
              (std::vector<std::string>{"contents.html", "help_window.html", "contents.html"}));
}

TEST(MenuCommands, TheResourceHoldsEachIdOnceWithItsStartState) {
    std::vector<int> ids;
    CollectIds(resources::MainMenuResource(), ids);
    EXPECT_EQ(ids.size(), 90u);
    std::vector<int> sorted = ids;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
    platform::SetMainMenu(resources::MainMenuResource(), {});
    const struct {
        int id;
        MenuItemState state;
    } kStarts[] = {{1001, MenuItemState::Greyed},  {1004, MenuItemState::Enabled},
                   {1308, MenuItemState::Greyed},  {1800, MenuItemState::Enabled},
                   {1810, MenuItemState::Greyed},  {1806, MenuItemState::Enabled},
                   {1654, MenuItemState::Greyed},  {1607, MenuItemState::Enabled},
                   {2001, MenuItemState::Greyed},  {2104, MenuItemState::Enabled},
                   {1606, MenuItemState::Missing}, {1702, MenuItemState::Missing}};
    for (const auto& start : kStarts) {
        EXPECT_EQ(platform::MenuItemStateOf(start.id), start.state) << start.id;
    }
}

class SeriesAveragesCommands : public StarterSeries {};

// Each averages command shows its box for the home side, then for the away side.
TEST_F(SeriesAveragesCommands, ShowTheHomeSideThenTheAwaySide) {
    SetUpSeries(1, 4, 3, 5);
    const std::string home(SquadTable[1].name);
    const std::string away(SquadTable[4].name);
    for (const auto& [command, box] : {std::pair{1202, "BattingAveragesBox"},
                                       {1203, "BowlingAveragesBox"},
                                       {1204, "RatingAveragesBox"}}) {
        std::vector<std::string> captions;
        for (int side = 0; side < 2; ++side) {
            Headless().dialogScripts.push_back(
                {box,
                 {platform::DialogAction::look([&captions](platform::WindowId shown) {
                      captions.push_back(platform::WindowText(shown));
                  }),
                  platform::DialogAction::click(150)}});
        }
        DispatchMenuCommand(command, 0);
        ASSERT_EQ(captions.size(), 2u) << command;
        EXPECT_NE(captions[0].find(home), std::string::npos) << captions[0];
        EXPECT_NE(captions[1].find(away), std::string::npos) << captions[1];
        EXPECT_TRUE(Headless().scriptFaults.empty()) << command;
    }
}

} // namespace
