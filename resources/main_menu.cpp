// The main menu and the accelerator table "Zovurid".
#include "resources/main_menu.h"

#include <string>

namespace resources {

namespace {

using platform::MenuNode;

// The hint is only text shown with the item. The key itself is bound in MainAcceleratorsResource,
// so a changed shortcut has to be changed in both places.
MenuNode Item(const char* text, int id, bool greyed, const char* hint = "") {
    return {text, id, hint, false, greyed, {}};
}

// The fourth field marks a separator, and this is the one helper that sets it. Its id is 0, as for
// a submenu, so the flag and not the id tells them apart.
MenuNode Separator() {
    return {"", 0, "", true, false, {}};
}

// A submenu carries no command, hence id 0; what makes it a submenu is its children. With an empty
// list it would look like an item whose command is 0.
MenuNode Menu(const char* text, std::vector<MenuNode> children) {
    return {text, 0, "", false, false, std::move(children)};
}

// Greyed items named by their texts, with consecutive ids from the first.
std::vector<MenuNode> GreyedRun(int first, std::initializer_list<const char*> texts) {
    // An id depends on the place of its text in the list: with first 1620 the third text gets
    // 1622. Inserting or reordering texts shifts the ids of those behind them, so the code that
    // handles these commands must change too.
    std::vector<MenuNode> items;
    for (const char* text : texts) {
        items.push_back(Item(text, first++, true));
    }
    return items;
}

} // namespace

// Builds a fresh tree on each call, holding the start states only; later enabling or greying has
// to be done on the menu made from it. The first two digits of an id go with its top menu, such as
// 12 for Series and 18 for League.
std::vector<MenuNode> MainMenuResource() {
    // This submenu and the next are built ahead of the tree only to keep the nesting readable;
    // both end up under Records.
    MenuNode ratings = Menu("&Ratings", {Item("&Batting Ratings", 1610, true, "Ctrl+B"),
                                         Item("Highest Batting Ratings", 1611, true),
                                         Item("B&owling Ratings", 1612, true, "Ctrl+O"),
                                         Item("Highest Bowling Ratings", 1613, true),
                                         Item("&Fielding Ratings", 1614, true, "Ctrl+F"),
                                         Item("Highest Fielding Ratings", 1615, true)});
    // The four runs take 1620 to 1629, 1630 to 1636, 1640 to 1647 and 1651 to 1654. The batting
    // run fills its ten ids exactly: an eleventh text would get 1630, which already belongs to the
    // first bowling record.
    MenuNode select = Menu(
        "&Select",
        {Menu("&Batting Records",
              GreyedRun(1620, {"Highest Innings", "Lowest Innings", "Highest Scores",
                               "Most Runs in a Series", "Highest Partnerships",
                               "Most Runs in Tests", "Highest Average in Tests", "Most Hundreds",
                               "Scoring Rate per 100 Balls", "% Innings of 50 or more"})),
         Menu("B&owling Records",
              GreyedRun(1630,
                        {"Most Wickets in an Innings", "Most Wickets in a Test",
                         "Most Wickets in a Series", "Most Wickets in Tests",
                         "Best Bowling Average in Tests", "Wicket Strike Rate", "Economy Rate"})),
         Menu("&Fielding Records",
              GreyedRun(1640, {"Most Dismissals in an Innings", "Most Dismissals in a Test",
                               "Most Dismissals in a Series", "Most Dismissals in Tests",
                               "Most Catches in an Innings", "Most Catches in a Test",
                               "Most Catches in a Series", "Most Catches in Tests"})),
         Menu("&Points Records",
              GreyedRun(1651, {"Most Points in a Test", "Most Points in a Series",
                               "Most Points in Tests", "Best Points Average in Tests"}))});
    // The Play next items of Series and League, 1206 and 1810, both show Ctrl+C, but the key sends
    // 1210, which no menu item has. The handler of 1210 therefore stands behind both hints. The
    // order of the entries is the order of the menus.
    return {
        Menu("&File", {Item("&Read Data", 1001, true), Item("&Write Data", 1002, true), Separator(),
                       Item("&Convert old Quillmont Database...", 1004, false), Separator(),
                       Item("E&xit Zovurid...", 1003, false, "Alt+F4")}),
        Menu("&Test",
             {Item("B&atting Aggression...", 1301, true, "1"),
              Item("&Bowling Aggression...", 1302, true, "2"),
              Item("&Team Aggression...", 1303, true, "3"), Item("&New Bowler...", 1304, true, "4"),
              Item("&Declare Innings...", 1305, true, "5"),
              Item("&Scoreboard", 1306, true, "6 or Return"),
              Item("&Performance Points", 1307, true), Item("Next &Over", 1308, true, "7 or Space"),
              Item("&Current Conditions", 1309, true, "0")}),
        Menu("&Series",
             {Item("&Start New Series...", 1201, false, "Ctrl+N"),
              Item("Play One Off &Test...", 1220, false),
              Item("&Play next Series Test...", 1206, true, "Ctrl+C"),
              Item("&Batting Averages", 1202, true), Item("B&owling Averages", 1203, true),
              Item("Po&ints Averages", 1204, true), Item("&Results", 1205, true)}),
        Menu("&League", {Item("&Start New League...", 1800, false, "Ctrl+L"),
                         Item("&Play next League Series...", 1810, true, "Ctrl+C"),
                         Item("League &Table", 1801, true, "Ctrl+T"),
                         Item("League &Results", 1802, true, "Ctrl+R"),
                         Item("Next Fixtures", 1803, true), Item("Current Fixtures", 1804, true),
                         Item("&HTML League", 1805, true), Item("&File PBM Squads", 1806, false)}),
        Menu("&Details", {Item("&Squad Details", 1401, false, "Ctrl+S"),
                          Item("&Player Details", 1402, false, "Ctrl+P"),
                          Item("&Ground Details", 1403, false, "Ctrl+G")}),
        Menu("&Records",
             {ratings, Separator(), select, Item("&Batting Records", 1602, true),
              Item("B&owling Records", 1603, true), Item("&Fielding Records", 1604, true),
              Item("&Points Records", 1605, true), Item("&All Records", 1601, true, "Ctrl+A"),
              Separator(), Item("HTML Records", 1607, false)}),
        Menu("&Database",
             {Item("&Player Database...", 1901, false), Item("&Squad Database...", 1902, false),
              Item("&Ground Database...", 1903, false), Separator(),
              Item("&Reset Database...", 1904, false), Separator(),
              Item("&Import Database...", 1909, false), Item("&Export Database...", 1910, false),
              Item("&HTML Database", 1906, false)}),
        Menu("&Archive",
             {Item("Archive Series...", 2000, true), Item("Archive League...", 2001, true),
              Separator(), Item("View Archived Series...", 2002, false),
              Item("View Archived League...", 2003, false)}),
        Menu("&Options",
             {Item("&Display Options...", 2100, false), Item("&Aggression Options...", 2101, false),
              Item("&Game Options...", 2102, false), Item("&Match options...", 2103, false),
              Item("&Output Options...", 2104, false)}),
        Menu("&Help", {Item("&Help on Help", 1701, false), Separator(),
                       Item("&About", 1703, false, "Alt+F1")}),
    };
}

// Most keys send the id of their menu item, so key and menu reach the same command. F1, Ctrl+C,
// Return, Space and the digits send ids that no menu item has, and these need handling of their
// own.
std::vector<platform::Accelerator> MainAcceleratorsResource() {
    std::vector<platform::Accelerator> keys = {
        {"F1", 1702},     {"Alt+F1", 1703}, {"Alt+F4", 1003}, {"Ctrl+N", 1201}, {"Ctrl+C", 1210},
        {"Ctrl+L", 1800}, {"Ctrl+T", 1801}, {"Ctrl+R", 1802}, {"Ctrl+S", 1401}, {"Ctrl+P", 1402},
        {"Ctrl+G", 1403}, {"Ctrl+A", 1601}, {"Ctrl+B", 1610}, {"Ctrl+O", 1612}, {"Ctrl+F", 1614},
        {"Return", 2210}, {"Space", 2211},
    };
    // Digit 5 sends 2205, not the 1305 of the item that shows "5" as its hint, so the handler has
    // to map one to the other. The ids must stay below 2210, which Return uses.
    for (int digit = 0; digit <= 7; ++digit) {
        keys.push_back({std::to_string(digit), 2200 + digit});
    }
    return keys;
}

} // namespace resources
