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

// Gathers the ids of the items a user can choose, depth first in menu order. Separators and the
// headings of submenus are passed over, as neither stands for a command; ids is added to and not
// cleared, which lets the recursion share one list.
void CollectIds(const std::vector<MenuNode>& nodes, std::vector<int>& ids) {
    for (const MenuNode& node : nodes) {
        if (!node.separator && node.children.empty()) {
            ids.push_back(node.id);
        }
        CollectIds(node.children, ids);
    }
}

// Each line of the menu as a user sees it: its menu and submenus, then the item with its id, its
// key hint and its state, or a separator.
void ListMenu(const std::vector<MenuNode>& nodes, const std::string& path,
              std::vector<std::string>& lines) {
    // Depth first, so a submenu's lines stand where the submenu does in its parent.
    for (const MenuNode& node : nodes) {
        if (node.separator) {
            // Tested first, because a separator has no children either and would otherwise be
            // written out as an item.
            lines.push_back(path + ": ----");
        } else if (!node.children.empty()) {
            // The top level has an empty path and gives "&File" alone; further down the names are
            // joined, as in "&Records > &Ratings".
            ListMenu(node.children, path.empty() ? node.text : path + " > " + node.text, lines);
        } else {
            // The state is asked of the platform by id and not read from the node, so the menu has
            // to be installed before it is listed. Item 1001 comes out as "&File: 1001 &Read Data,
            // greyed"; an item that is not greyed gets no ending.
            const bool greyed = platform::MenuItemStateOf(node.id) == MenuItemState::Greyed;
            lines.push_back(path + ": " + std::to_string(node.id) + " " + node.text +
                            (node.hint.empty() ? "" : " (" + node.hint + ")") +
                            (greyed ? ", greyed" : ""));
        }
    }
}

// Compares the installed menu as a whole with one list. Texts, order, ids, key hints and states
// are all fixed by it, so a change to the menu resource needs the same change here.
TEST(MenuCommands, TheMenuHoldsEveryItemInItsMenuWithItsKeysAndStartStates) {
    InstallMainMenu();
    std::vector<std::string> lines;
    ListMenu(platform::MainMenu(), "", lines);
    // Submenus are written out in place, which is why the first "&Records" separator follows the
    // six "&Ratings" lines and 1620 comes before 1602. The list has 98 lines: 90 items and eight
    // separators.
    const std::vector<std::string> expected = {
        "&File: 1001 &Read Data, greyed",
        "&File: 1002 &Write Data, greyed",
        "&File: ----",
        "&File: 1004 &Convert old Quillmont Database...",
        "&File: ----",
        "&File: 1003 E&xit Zovurid... (Alt+F4)",
        "&Test: 1301 B&atting Aggression... (1), greyed",
        "&Test: 1302 &Bowling Aggression... (2), greyed",
        "&Test: 1303 &Team Aggression... (3), greyed",
        "&Test: 1304 &New Bowler... (4), greyed",
        "&Test: 1305 &Declare Innings... (5), greyed",
        "&Test: 1306 &Scoreboard (6 or Return), greyed",
        "&Test: 1307 &Performance Points, greyed",
        "&Test: 1308 Next &Over (7 or Space), greyed",
        "&Test: 1309 &Current Conditions (0), greyed",
        "&Series: 1201 &Start New Series... (Ctrl+N)",
        "&Series: 1220 Play One Off &Test...",
        "&Series: 1206 &Play next Series Test... (Ctrl+C), greyed",
        "&Series: 1202 &Batting Averages, greyed",
        "&Series: 1203 B&owling Averages, greyed",
        "&Series: 1204 Po&ints Averages, greyed",
        "&Series: 1205 &Results, greyed",
        "&League: 1800 &Start New League... (Ctrl+L)",
        "&League: 1810 &Play next League Series... (Ctrl+C), greyed",
        "&League: 1801 League &Table (Ctrl+T), greyed",
        "&League: 1802 League &Results (Ctrl+R), greyed",
        "&League: 1803 Next Fixtures, greyed",
        "&League: 1804 Current Fixtures, greyed",
        "&League: 1805 &HTML League, greyed",
        "&League: 1806 &File PBM Squads",
        "&Details: 1401 &Squad Details (Ctrl+S)",
        "&Details: 1402 &Player Details (Ctrl+P)",
        "&Details: 1403 &Ground Details (Ctrl+G)",
        "&Records > &Ratings: 1610 &Batting Ratings (Ctrl+B), greyed",
        "&Records > &Ratings: 1611 Highest Batting Ratings, greyed",
        "&Records > &Ratings: 1612 B&owling Ratings (Ctrl+O), greyed",
        "&Records > &Ratings: 1613 Highest Bowling Ratings, greyed",
        "&Records > &Ratings: 1614 &Fielding Ratings (Ctrl+F), greyed",
        "&Records > &Ratings: 1615 Highest Fielding Ratings, greyed",
        "&Records: ----",
        "&Records > &Select > &Batting Records: 1620 Highest Innings, greyed",
        "&Records > &Select > &Batting Records: 1621 Lowest Innings, greyed",
        "&Records > &Select > &Batting Records: 1622 Highest Scores, greyed",
        "&Records > &Select > &Batting Records: 1623 Most Runs in a Series, greyed",
        "&Records > &Select > &Batting Records: 1624 Highest Partnerships, greyed",
        "&Records > &Select > &Batting Records: 1625 Most Runs in Tests, greyed",
        "&Records > &Select > &Batting Records: 1626 Highest Average in Tests, greyed",
        "&Records > &Select > &Batting Records: 1627 Most Hundreds, greyed",
        "&Records > &Select > &Batting Records: 1628 Scoring Rate per 100 Balls, greyed",
        "&Records > &Select > &Batting Records: 1629 % Innings of 50 or more, greyed",
        "&Records > &Select > B&owling Records: 1630 Most Wickets in an Innings, greyed",
        "&Records > &Select > B&owling Records: 1631 Most Wickets in a Test, greyed",
        "&Records > &Select > B&owling Records: 1632 Most Wickets in a Series, greyed",
        "&Records > &Select > B&owling Records: 1633 Most Wickets in Tests, greyed",
        "&Records > &Select > B&owling Records: 1634 Best Bowling Average in Tests, greyed",
        "&Records > &Select > B&owling Records: 1635 Wicket Strike Rate, greyed",
        "&Records > &Select > B&owling Records: 1636 Economy Rate, greyed",
        "&Records > &Select > &Fielding Records: 1640 Most Dismissals in an Innings, greyed",
        "&Records > &Select > &Fielding Records: 1641 Most Dismissals in a Test, greyed",
        "&Records > &Select > &Fielding Records: 1642 Most Dismissals in a Series, greyed",
        "&Records > &Select > &Fielding Records: 1643 Most Dismissals in Tests, greyed",
        "&Records > &Select > &Fielding Records: 1644 Most Catches in an Innings, greyed",
        "&Records > &Select > &Fielding Records: 1645 Most Catches in a Test, greyed",
        "&Records > &Select > &Fielding Records: 1646 Most Catches in a Series, greyed",
        "&Records > &Select > &Fielding Records: 1647 Most Catches in Tests, greyed",
        "&Records > &Select > &Points Records: 1651 Most Points in a Test, greyed",
        "&Records > &Select > &Points Records: 1652 Most Points in a Series, greyed",
        "&Records > &Select > &Points Records: 1653 Most Points in Tests, greyed",
        "&Records > &Select > &Points Records: 1654 Best Points Average in Tests, greyed",
        "&Records: 1602 &Batting Records, greyed",
        "&Records: 1603 B&owling Records, greyed",
        "&Records: 1604 &Fielding Records, greyed",
        "&Records: 1605 &Points Records, greyed",
        "&Records: 1601 &All Records (Ctrl+A), greyed",
        "&Records: ----",
        "&Records: 1607 HTML Records",
        "&Database: 1901 &Player Database...",
        "&Database: 1902 &Squad Database...",
        "&Database: 1903 &Ground Database...",
        "&Database: ----",
        "&Database: 1904 &Reset Database...",
        "&Database: ----",
        "&Database: 1909 &Import Database...",
        "&Database: 1910 &Export Database...",
        "&Database: 1906 &HTML Database",
        "&Archive: 2000 Archive Series..., greyed",
        "&Archive: 2001 Archive League..., greyed",
        "&Archive: ----",
        "&Archive: 2002 View Archived Series...",
        "&Archive: 2003 View Archived League...",
        "&Options: 2100 &Display Options...",
        "&Options: 2101 &Aggression Options...",
        "&Options: 2102 &Game Options...",
        "&Options: 2103 &Match options...",
        "&Options: 2104 &Output Options...",
        "&Help: 1701 &Help on Help",
        "&Help: ----",
        "&Help: 1703 &About (Alt+F1)",
    };
    EXPECT_EQ(lines, expected);
    // The keys are taken in the order in which they are installed, so the comparison below covers
    // their order as well as their commands.
    std::vector<std::pair<std::string, int>> keys;
    for (const platform::Accelerator& key : platform::MainAccelerators()) {
        keys.emplace_back(key.key, key.command);
    }
    // A hint in the menu and the key's command are separate data and often differ. Ctrl+C is the
    // hint of both 1206 and 1810, but the key sends 1210, which is no menu item; the digits 0 to 7
    // send 2200 to 2207, so 1 gives 2201 and not 1301. Changing a hint therefore does not change
    // what its key does.
    const std::vector<std::pair<std::string, int>> expectedKeys = {
        {"F1", 1702},     {"Alt+F1", 1703}, {"Alt+F4", 1003}, {"Ctrl+N", 1201}, {"Ctrl+C", 1210},
        {"Ctrl+L", 1800}, {"Ctrl+T", 1801}, {"Ctrl+R", 1802}, {"Ctrl+S", 1401}, {"Ctrl+P", 1402},
        {"Ctrl+G", 1403}, {"Ctrl+A", 1601}, {"Ctrl+B", 1610}, {"Ctrl+O", 1612}, {"Ctrl+F", 1614},
        {"Return", 2210}, {"Space", 2211},  {"0", 2200},      {"1", 2201},      {"2", 2202},
        {"3", 2203},      {"4", 2204},      {"5", 2205},      {"6", 2206},      {"7", 2207}};
    EXPECT_EQ(keys, expectedKeys);
}

// F1 and the contents command open the list of pages, Help on Help the page on the help window.
TEST(MenuCommands, TheHelpCommandsOpenTheirPages) {
    // The handler stands in for the program's own main window: a key pressed arrives as a command
    // message with the command in wParam, and without the handler F1 would never get to
    // DispatchMenuCommand.
    platform::CreateMainWindow({"Quillmont",
                                {0, 0, 640, 480},
                                {},
                                "",
                                [](platform::WindowId, const platform::Message& message) {
                                    if (message.number == platform::kCommandMessage) {
                                        DispatchMenuCommand(int(message.wParam), message.lParam);
                                    }
                                }});
    // Installing the menu also installs the accelerators, which turn F1 into command 1702.
    InstallMainMenu();
    platform::PressKey("F1");
    // Runs the queue so that the page for F1 is opened before the two direct calls; the list below
    // depends on that order.
    Headless().runUntilIdle();
    DispatchMenuCommand(1701, 0);
    DispatchMenuCommand(1702, 0);
    // The first page comes from F1, the second from 1701 and the third from 1702, so the key and
    // the direct command are seen to open the same page.
    EXPECT_EQ(Headless().shownHelpPages,
              (std::vector<std::string>{"contents.html", "help_window.html", "contents.html"}));
}

// Looks at the resource itself, without InstallMainMenu. Ids must be unique because states are
// looked up by id alone: with two items under one id, the lookup could not tell them apart.
TEST(MenuCommands, TheResourceHoldsEachIdOnceWithItsStartState) {
    std::vector<int> ids;
    CollectIds(resources::MainMenuResource(), ids);
    // Ninety is the number of items without separators and submenu headings, the same as in the
    // full listing of the first test.
    EXPECT_EQ(ids.size(), 90u);
    std::vector<int> sorted = ids;
    // Sorting brings equal ids next to each other, which adjacent_find needs; it returns the end
    // when no two neighbours are equal. The copy leaves ids in menu order.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
    // Set with an empty list of keys, so the states read below are those the resource starts with.
    platform::SetMainMenu(resources::MainMenuResource(), {});
    // A sample of both start states from several menus, and two ids that must not be found: 1606,
    // a gap between 1605 and 1607, and 1702, which has a key but no item.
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
        // The id is added to the message because every case fails on this same line.
        EXPECT_EQ(platform::MenuItemStateOf(start.id), start.state) << start.id;
    }
}

class SeriesAveragesCommands : public StarterSeries {};

// Each averages command shows its box for the home side, then for the away side.
TEST_F(SeriesAveragesCommands, ShowTheHomeSideThenTheAwaySide) {
    // The first two arguments are the home and away squads, the same indexes into SquadTable as in
    // the two lines below.
    SetUpSeries(1, 4, 3, 5);
    const std::string home(SquadTable[1].name);
    const std::string away(SquadTable[4].name);
    // Only the first entry spells out std::pair; the plain braces after it take their type from
    // it.
    for (const auto& [command, box] : {std::pair{1202, "BattingAveragesBox"},
                                       {1203, "BowlingAveragesBox"},
                                       {1204, "RatingAveragesBox"}}) {
        std::vector<std::string> captions;
        // Both scripts are queued before the command is sent, because the two boxes are opened and
        // answered within DispatchMenuCommand. One script is needed for each side.
        for (int side = 0; side < 2; ++side) {
            // The script holds captions by reference, so it has to be used up before this pass of
            // the loop ends and the list goes away.
            Headless().dialogScripts.push_back(
                {box,
                 {platform::DialogAction::look([&captions](platform::WindowId shown) {
                      // The look comes before the click, so the caption is read while the box is
                      // still up.
                      captions.push_back(platform::WindowText(shown));
                  }),
                  platform::DialogAction::click(150)}});
        }
        DispatchMenuCommand(command, 0);
        // Two captions mean that both boxes were shown; the test stops here otherwise, before
        // captions[0] or captions[1] is read.
        ASSERT_EQ(captions.size(), 2u) << command;
        // The squad's name may stand anywhere in the caption, so the wording around it can change.
        // The index carries the order: home first, away second.
        EXPECT_NE(captions[0].find(home), std::string::npos) << captions[0];
        EXPECT_NE(captions[1].find(away), std::string::npos) << captions[1];
        // Checked after each command, so that a script fault is reported with the command it
        // belongs to.
        EXPECT_TRUE(Headless().scriptFaults.empty()) << command;
    }
}

} // namespace
