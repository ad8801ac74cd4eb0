// List and combo boxes and multi-line edits as the procedure sees them: entries, the choice, what
// typing chooses in a simple combo box and which notifications reach the parent.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/message_queue.h"
#include "platform/windows.h"
#include "tests/support/headless.h"

namespace {

using platform::ControlKind;
using platform::Message;
using platform::WindowId;

// The main window's procedure notes every command it receives as a pair of control id and
// notification, and the tests compare that list with what they did. Calls that set, select or
// choose entries by parent and id stand for the program and stay silent, while the Note calls on
// the control's own window stand for the user and may notify. Notifications are posted, so a test
// must run the queue until idle before it looks at the list.
class ListControls : public ::testing::Test {
  protected:
    void SetUp() override {
        main = platform::CreateMainWindow(
            {"Main", {0, 0, 640, 480}, {0, 128, 0}, "", [this](WindowId, const Message& message) {
                 if (message.number == platform::kCommandMessage) {
                     heard.push_back(
                         {platform::CommandIdOf(message), int(platform::NotificationOf(message))});
                 }
             }});
    }

    // The id is always 200, so a test that goes through several kinds destroys one control before
    // it makes the next.
    WindowId Make(ControlKind kind) {
        platform::ControlSpec spec;
        spec.kind = kind;
        spec.id = 200;
        const WindowId control = platform::CreateControl(main, spec);
        // Two entries begin with the same letters in different case, which lets the typing test
        // show that the first match wins.
        platform::SetListItems(main, 200, {"Eastmark", "Northland", "north", "Southby"});
        return control;
    }

    WindowId main = platform::kNoWindow;
    std::vector<std::pair<int, int>> heard; // id and notification
};

TEST_F(ListControls, TheProgramsChoiceShowsInTheBoxAndNotifiesNobody) {
    for (const ControlKind kind :
         {ControlKind::ListBox, ControlKind::DropDownCombo, ControlKind::SimpleCombo}) {
        SCOPED_TRACE(int(kind));
        const WindowId control = Make(kind);
        EXPECT_EQ(platform::ListItemCount(main, 200), 4);
        EXPECT_EQ(platform::SelectedListItem(main, 200), -1);
        platform::SelectListItem(main, 200, 3);
        EXPECT_EQ(platform::SelectedListItem(main, 200), 3);
        EXPECT_EQ(platform::ListItemText(main, 200, 3), "Southby");
        const bool combo = kind != ControlKind::ListBox;
        // A combo box shows the chosen entry as its own text; a list box has no such text and
        // stays empty.
        EXPECT_EQ(platform::ControlText(main, 200), combo ? "Southby" : "");
        // Out of range is no choice; new entries clear the choice.
        platform::SelectListItem(main, 200, 4);
        EXPECT_EQ(platform::SelectedListItem(main, 200), -1);
        platform::SelectListItem(main, 200, 1);
        platform::SetListItems(main, 200, {"Bay"});
        EXPECT_EQ(platform::SelectedListItem(main, 200), -1);
        EXPECT_EQ(platform::ControlText(main, 200), "");
        // One entry is left, so index 1 is past the end and gives an empty text.
        EXPECT_EQ(platform::ListItemText(main, 200, 1), "");
        // Without this a notification could still be waiting in the queue, and the empty list
        // would prove nothing.
        Headless().runUntilIdle();
        EXPECT_TRUE(heard.empty());
        platform::DestroyWindow(control);
    }
}

TEST_F(ListControls, TheUsersChoiceAndDoubleClickReachTheParentOnceEach) {
    const WindowId control = Make(ControlKind::ListBox);
    platform::NoteListSelection(control, 2);
    // The same entry again is no change, so the parent hears of the selection once.
    platform::NoteListSelection(control, 2);
    platform::NoteListActivated(control);
    Headless().runUntilIdle();
    EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{200, platform::kNotifySelectionChanged},
                                                       {200, platform::kNotifyDoubleClicked}}));
    EXPECT_EQ(platform::SelectedListItem(main, 200), 2);
}

TEST_F(ListControls, TypingInASimpleComboChoosesTheFirstEntryTheTextBegins) {
    const WindowId control = Make(ControlKind::SimpleCombo);
    // "north" equals entry 2 exactly, yet entry 1, "Northland", is chosen because it also begins
    // that way, whatever the case, and comes first. Texts that begin no entry, the empty text and
    // "Eastmarks", which is longer than its entry, leave the earlier choice of 3 standing.
    const struct {
        const char* typed;
        int chosen;
    } cases[] = {
        {"n", 1},   {"NOR", 1}, {"north", 1}, {"northl", 1},
        {"Sou", 3}, {"x", 3},   {"", 3},      {"Eastmarks", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        platform::NoteControlText(control, c.typed);
        EXPECT_EQ(platform::SelectedListItem(main, 200), c.chosen);
        // The typed text is kept as it is and not completed to the chosen entry.
        EXPECT_EQ(platform::ControlText(main, 200), c.typed);
    }
    Headless().runUntilIdle();
    // Only the two changes of the choice were heard.
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(ListControls, TypingInAListOrADropDownChoosesNothing) {
    for (const ControlKind kind : {ControlKind::ListBox, ControlKind::DropDownCombo}) {
        const WindowId control = Make(kind);
        platform::NoteControlText(control, "Sou");
        // The entry "Southby" begins with the typed text, but these two kinds do not match typing
        // against their entries.
        EXPECT_EQ(platform::SelectedListItem(main, 200), -1);
        platform::DestroyWindow(control);
    }
}

TEST_F(ListControls, AListOfSeveralChoicesKeepsEachEntrysChoiceAndNotifiesOnTheUsersChanges) {
    const WindowId control = Make(ControlKind::MultiChoiceList);
    platform::ChooseListItem(main, 200, 1, true);
    platform::ChooseListItem(main, 200, 3, true);
    platform::ChooseListItem(main, 200, 4, true); // out of range: nothing
    Headless().runUntilIdle();
    EXPECT_TRUE(heard.empty());
    const std::vector<bool> afterProgram = {false, true, false, true};
    // One flag for each entry, in the order of the entries.
    EXPECT_EQ(platform::FindWindow(control)->chosenItems, afterProgram);

    // The user's change is heard once; the same choices again, or a count that does not match
    // the entries, are not.
    platform::NoteListChoices(control, {true, true, false, false});
    platform::NoteListChoices(control, {true, true, false, false});
    // One flag for four entries does not fit, so the choices stay as the earlier call left them.
    platform::NoteListChoices(control, {false});
    Headless().runUntilIdle();
    EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{200, platform::kNotifySelectionChanged}}));
    EXPECT_TRUE(platform::IsListItemChosen(main, 200, 0));
    // The user's flags replace the whole set, so entry 3, chosen by the program before, is
    // unchosen now.
    EXPECT_FALSE(platform::IsListItemChosen(main, 200, 3));
    // Asking about an entry past the end answers no.
    EXPECT_FALSE(platform::IsListItemChosen(main, 200, 9));

    // New entries come unchosen.
    platform::SetListItems(main, 200, {"Bay", "Cove"});
    EXPECT_EQ(platform::FindWindow(control)->chosenItems, (std::vector<bool>{false, false}));
}

TEST_F(ListControls, AMultiLineEditKeepsItsLinesAndWhetherItMayBeTyped) {
    platform::ControlSpec spec;
    spec.kind = ControlKind::MultiLineEdit;
    spec.id = 203;
    // Read-only bars the user from typing; the program can still set the text, as the next lines
    // do.
    spec.readOnly = true;
    const WindowId control = platform::CreateControl(main, spec);
    platform::SetControlText(main, 203, "First line\r\nSecond line");
    // The line break comes back as the same two characters it was set with.
    EXPECT_EQ(platform::ControlText(main, 203), "First line\r\nSecond line");
    EXPECT_TRUE(platform::FindWindow(control)->readOnly);
}

} // namespace
