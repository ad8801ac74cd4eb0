// The menu model: item states by id, and chosen items and keys reaching the main window.
#include <gtest/gtest.h>

#include "platform/dialogs.h"
#include "platform/menu.h"
#include "platform/message_queue.h"
#include "platform/windows.h"
#include "tests/support/headless.h"

namespace {

using platform::MenuItemState;

// SetUp gives the main window a procedure that collects command ids and a small menu with a table
// of keys. Choosing an item or pressing a key looks up the command, drops it if the item is greyed
// or a modal window is open, and otherwise posts it to the main window. The ids therefore arrive
// in the collected list once the queue has been run, in the order they were chosen.
class Menu : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::CreateMainWindow({"Main",
                                    {0, 0, 640, 480},
                                    {},
                                    "",
                                    [this](platform::WindowId, const platform::Message& message) {
                                        if (message.number == platform::kCommandMessage) {
                                            commands.push_back(int(message.wParam));
                                        }
                                    }});
        std::vector<platform::MenuNode> menus(1);
        menus[0].text = "&Series";
        menus[0].children.push_back({"&Start New Series...", 1201, "Ctrl+N", false, false, {}});
        menus[0].children.push_back({"", 0, "", true, false, {}});
        platform::MenuNode ratings{"&Ratings", 0, "", false, false, {}};
        // The last flag but one greys the item from the start; the tests depend on 1610 being
        // greyed.
        ratings.children.push_back({"&Batting Ratings", 1610, "Ctrl+B", false, true, {}});
        // The submenu is copied in here, so its own items have to be added before this line.
        menus[0].children.push_back(ratings);
        // F1 leads to 1702, which is in no menu: a key's command does not need an item.
        platform::SetMainMenu(std::move(menus), {{"Ctrl+N", 1201}, {"F1", 1702}, {"Ctrl+B", 1610}});
    }
    std::vector<int> commands;
};

TEST_F(Menu, KeepsTheStateOfEachItem) {
    EXPECT_EQ(platform::MenuItemStateOf(1201), MenuItemState::Enabled);
    EXPECT_EQ(platform::MenuItemStateOf(1610), MenuItemState::Greyed);
    EXPECT_EQ(platform::MenuItemStateOf(1606), MenuItemState::Missing);
    // Id 0 belongs to the separator and the submenu's heading, and is not found as an item.
    EXPECT_EQ(platform::MenuItemStateOf(0), MenuItemState::Missing);
    platform::EnableMenuItem(1610, true);
    platform::EnableMenuItem(1201, false);
    EXPECT_FALSE(platform::IsMenuItemGreyed(1610));
    EXPECT_TRUE(platform::IsMenuItemGreyed(1201));
    // Enabling an id that no item has does not create one; it stays missing.
    platform::EnableMenuItem(1606, true);
    EXPECT_EQ(platform::MenuItemStateOf(1606), MenuItemState::Missing);
}

TEST_F(Menu, ChosenItemsAndKeysArePostedAsCommandsUnlessGreyed) {
    platform::ChooseMenuCommand(1201);
    platform::ChooseMenuCommand(1610);
    // No item has this id, so nothing greys it and it is posted, unlike 1610.
    platform::ChooseMenuCommand(1702);
    Headless().runUntilIdle();
    EXPECT_EQ(commands, (std::vector<int>{1201, 1702}));
}

// A key posts its command unless its item is greyed; while a dialog or a box is open every key
// and item is dropped, not kept for later.
TEST_F(Menu, KeysPostTheirCommandsOnlyWhileNoModalWindowIsOpen) {
    Headless().dialogScripts.push_back({"AboutBox",
                                        {platform::DialogAction::look([](platform::WindowId) {
                                             // This runs while the box is open, which is when both
                                             // ways of giving a command must be dropped.
                                             platform::PressKey("Ctrl+N");
                                             platform::ChooseMenuCommand(1201);
                                         }),
                                         platform::DialogAction::click(150)}});
    platform::RunDialog("AboutBox", [](platform::WindowId box, const platform::Message& message) {
        if (message.number == platform::kCommandMessage) {
            platform::EndDialog(box, 1);
        }
    });
    {
        // The hold lasts until the end of this block and stands in for an open message box.
        const platform::ModalHold messageBox;
        platform::PressKey("F1");
    }
    // Both holds have ended by now, so a command that had been kept back would arrive here.
    Headless().runUntilIdle();
    EXPECT_TRUE(commands.empty());
    EXPECT_TRUE(Headless().scriptFaults.empty());

    // Ctrl+B belongs to the greyed 1610 and Ctrl+Q to no command, so neither posts anything. F1
    // and Ctrl+N do, and arrive in the order pressed.
    platform::PressKey("Ctrl+B");
    platform::PressKey("Ctrl+Q");
    platform::PressKey("F1");
    platform::PressKey("Ctrl+N");
    Headless().runUntilIdle();
    EXPECT_EQ(commands, (std::vector<int>{1702, 1201}));
}

} // namespace
