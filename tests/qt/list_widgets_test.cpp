// The list and combo boxes and multi-line edits on Qt's widgets: what the keyboard, a click and
// typing choose, what reaches the procedure, and what the program's choice shows.
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>

#include "platform/controls.h"
#include "platform/message_queue.h"
#include "platform/windows.h"
#include "tests/qt/qt_fixture.h"

namespace {

using platform::ControlKind;
using platform::Message;
using platform::WindowId;

// Each test makes a control with Make, works its widget as a user would, calls Deliver and then
// compares heard with the reports it expects. What the program itself chooses must not appear
// there.
class QtListWidgets : public QtBackendTest {
  protected:
    // The base class sets up the backend first, as the window created here needs it.
    void SetUp() override {
        QtBackendTest::SetUp();
        main = platform::CreateMainWindow(
            {"Quillmont",
             {0, 0, 640, 480},
             {0, 128, 0},
             "Zovurid",
             [this](WindowId, const Message& message) {
                 // Only commands are recorded, so other messages to the main window do not upset
                 // the comparisons.
                 if (message.number == platform::kCommandMessage) {
                     heard.push_back(
                         {platform::CommandIdOf(message), int(platform::NotificationOf(message))});
                 }
             }});
        platform::ShowWindow(main, true);
    }

    // The control always has id 200 and the same place, so a test that needs a second one destroys
    // the first before calling this again.
    QWidget* Make(ControlKind kind, bool readOnly = false) {
        platform::ControlSpec spec;
        spec.kind = kind;
        spec.id = 200;
        spec.rect = {10, 10, 210, 170};
        spec.readOnly = readOnly;
        const WindowId control = platform::CreateControl(main, spec);
        // The list gets its entries as single-byte text, in which C9 is the accented capital E.
        // The escape ends at the l, which is no hexadecimal digit.
        platform::SetListItems(main, 200,
                               {"Abbott", "Bairstow", "Bell", "Broad", "\xC9lan", "Southby"});
        return backend->widgetOf(control);
    }

    // sendEvent handles the event before it returns, so a test can look at the widget straight
    // after the call. It also leaves ownership with the caller, which is why events on the stack
    // will do.
    static void Key(QWidget* widget, int key, const QString& text = {}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(widget, &release);
    }

    // Reports wait in the message queue, so heard stays behind the widgets until this has emptied
    // it.
    void Deliver() {
        while (platform::DeliverOneMessage()) {
        }
    }

    WindowId main = platform::kNoWindow;
    // Control id and notification code of each command, in the order of delivery.
    std::vector<std::pair<int, int>> heard;
};

TEST_F(QtListWidgets, TypingInASimpleComboFollowsTheListAndTheArrowKeysMoveThroughIt) {
    auto* combo = Make(ControlKind::SimpleCombo);
    auto* edit = combo->findChild<QLineEdit*>();
    auto* list = combo->findChild<QListWidget*>();
    ASSERT_NE(edit, nullptr);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), 6);
    // The single byte C9 given to the list must show as the same letter, which is the two bytes C3
    // 89 in UTF-8.
    EXPECT_EQ(list->item(4)->text(), QString::fromUtf8("\xC3\x89lan"));
    platform::SelectListItem(main, 200, 0);
    EXPECT_EQ(edit->text(), "Abbott");
    edit->setFocus();
    // The key code is unknown on purpose: the edit takes the character from the event's text.
    for (const QChar c : QStringLiteral("be")) {
        Key(edit, Qt::Key_unknown, QString(c));
    }
    EXPECT_EQ(edit->text(), "be");
    // Typing b and then e moves the list to Bell, the first entry that starts so, while the edit
    // keeps just what was typed.
    EXPECT_EQ(list->currentRow(), 2);
    EXPECT_EQ(platform::SelectedListItem(main, 200), 2);
    Key(edit, Qt::Key_Down);
    EXPECT_EQ(platform::SelectedListItem(main, 200), 3);
    EXPECT_EQ(edit->text(), "Broad");
    Key(edit, Qt::Key_Up);
    EXPECT_EQ(edit->text(), "Bell");
    // A change made in the list itself must reach the edit too.
    list->setCurrentRow(5);
    EXPECT_EQ(edit->text(), "Southby");
    Deliver();
    const std::pair<int, int> chosen{200, platform::kNotifySelectionChanged};
    // Five reports: b chooses Bairstow, be chooses Bell, Down gives Broad, Up gives Bell again,
    // and the list's own change gives Southby. The program's choice of Abbott adds none.
    EXPECT_EQ(heard, (std::vector<std::pair<int, int>>(5, chosen)));
}

TEST_F(QtListWidgets, ADropDownComboAndAListChooseByKeyAndByTypingTheStartOfAnEntry) {
    for (const ControlKind kind : {ControlKind::DropDownCombo, ControlKind::ListBox}) {
        SCOPED_TRACE(int(kind));
        // The vector outlives a turn of the loop, so the reports of the first kind must not count
        // for the second.
        heard.clear();
        QWidget* widget = Make(kind);
        platform::SelectListItem(main, 200, 0);
        widget->setFocus();
        Key(widget, Qt::Key_Down);
        EXPECT_EQ(platform::SelectedListItem(main, 200), 1);
        Key(widget, Qt::Key_S, "s");
        EXPECT_EQ(platform::SelectedListItem(main, 200), 5);
        if (kind == ControlKind::DropDownCombo) {
            EXPECT_EQ(platform::ControlText(main, 200), "Southby");
            EXPECT_EQ(static_cast<QComboBox*>(widget)->currentText(), "Southby");
        }
        // The program's choice shows and is not reported back.
        platform::SelectListItem(main, 200, 3);
        Deliver();
        // One report for Down and one for the typed s; the choice of entry 3 by the program adds
        // none.
        EXPECT_EQ(heard.size(), 2u);
        // Frees id 200 for the control of the next turn.
        platform::DestroyWindow(platform::ControlWindow(main, 200));
    }
}

TEST_F(QtListWidgets, AListOfSeveralChoicesTogglesTheEntryClickedAndShowsTheProgramsChoices) {
    auto* list = static_cast<QListWidget*>(Make(ControlKind::MultiChoiceList));
    ASSERT_EQ(list->count(), 6);
    platform::ChooseListItem(main, 200, 4, true);
    EXPECT_TRUE(list->item(4)->isSelected());
    list->show();
    // visualItemRect answers in the viewport's coordinates, so the events go to the viewport and
    // not to the list. On release the left button is named as the cause but is no longer among
    // those held down.
    const auto click = [list](int row) {
        const QRect place = list->visualItemRect(list->item(row));
        QMouseEvent press(QEvent::MouseButtonPress, place.center(),
                          list->viewport()->mapToGlobal(place.center()), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, place.center(),
                            list->viewport()->mapToGlobal(place.center()), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &release);
    };
    // Entry 4 is already chosen, so the third click takes it away: {4} becomes {1, 4}, then {1, 2,
    // 4}, then {1, 2}.
    click(1);
    click(2);
    click(4);
    const std::vector<bool> chosen = {false, true, true, false, false, false};
    EXPECT_EQ(platform::FindWindow(platform::ControlWindow(main, 200))->chosenItems, chosen);
    click(2);
    EXPECT_FALSE(platform::IsListItemChosen(main, 200, 2));
    EXPECT_TRUE(platform::IsListItemChosen(main, 200, 1));
    Deliver();
    // Four clicks give four reports, whether they chose an entry or took it away. The program's
    // own choice of entry 4 gives none.
    EXPECT_EQ(heard,
              (std::vector<std::pair<int, int>>(4, {200, platform::kNotifySelectionChanged})));
}

TEST_F(QtListWidgets, AMultiLineEditShowsItsLinesAndGivesBackWhatIsTypedInLines) {
    auto* shown = static_cast<QPlainTextEdit*>(Make(ControlKind::MultiLineEdit, true));
    // The program's lines are parted by a carriage return and a line feed, where the widget's
    // plain text has a line feed alone.
    platform::SetControlText(main, 200, "First line\r\nSecond line");
    EXPECT_TRUE(shown->isReadOnly());
    EXPECT_EQ(shown->toPlainText(), "First line\nSecond line");
    platform::DestroyWindow(platform::ControlWindow(main, 200));
    auto* typed = static_cast<QPlainTextEdit*>(Make(ControlKind::MultiLineEdit));
    EXPECT_FALSE(typed->isReadOnly());
    typed->setFocus();
    for (const QChar c : QStringLiteral("Hi")) {
        Key(typed, Qt::Key_unknown, QString(c));
    }
    Key(typed, Qt::Key_Return, "\r");
    Key(typed, Qt::Key_unknown, "x");
    // Return starts a new line in the widget, and the program reads it back as the pair \r\n.
    EXPECT_EQ(platform::ControlText(main, 200), "Hi\r\nx");
}

} // namespace
