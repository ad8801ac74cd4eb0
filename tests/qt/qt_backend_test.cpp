// The Qt back end: dialogs from templates, painting outside a paint event, message boxes and
// the queue held while a dialog is open.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>

#include "platform/controls.h"

#include "platform/dialogs.h"
#include "platform/drawing.h"
#include "platform/menu.h"
#include "platform/message_box.h"
#include "platform/message_queue.h"
#include "platform/windows.h"
#include "tests/qt/qt_fixture.h"

namespace {

using platform::Message;
using platform::WindowId;

// Drives the platform layer's windows, dialogs, menus and message boxes through real Qt widgets,
// and checks both what the widgets show and which messages come back. The fixture opens a main
// window whose handler records message numbers and command ids. RunDialog and ShowMessageBox
// return only when the box has ended, so each test hands its clicks to WhenModal first, opens the
// box, and looks at the results afterwards. Posted messages need a running event loop, which
// ProcessEventsUntil provides once no box is open.
constexpr std::uint32_t kStep = platform::kFirstProgramMessage + 1;

class QtPlatform : public QtBackendTest {
  protected:
    void SetUp() override {
        // The base class must come first: it installs the back end through which the window is
        // created.
        QtBackendTest::SetUp();
        main = platform::CreateMainWindow({"Quillmont",
                                           {0, 0, 640, 480},
                                           {0, 128, 0},
                                           "Zovurid",
                                           [this](WindowId, const Message& message) {
                                               received.push_back(message.number);
                                               if (message.number == platform::kCommandMessage) {
                                                   commands.push_back(message.wParam);
                                               }
                                           }});
        platform::ShowWindow(main, true);
    }
    WindowId main = platform::kNoWindow;
    // The number of each message the main window's handler gets; for command messages the id in
    // wParam also goes to commands.
    std::vector<std::uint32_t> received;
    std::vector<std::uint32_t> commands;
};

TEST_F(QtPlatform, ADialogShowsItsTemplatesControlsAndClicksReachItsProcedure) {
    QString caption, ok, mail, home;
    // The action holds the locals by reference. That works because it runs inside RunDialog, while
    // this test's frame is still alive.
    WhenModal([&](QWidget* dialog) {
        caption = dialog->windowTitle();
        ok = ControlOf<QPushButton>(dialog, 150)->text();
        mail = ControlOf<QPushButton>(dialog, 154)->text();
        home = ControlOf<QPushButton>(dialog, 156)->text();
        ControlOf<QPushButton>(dialog, 154)->click();
        ControlOf<QPushButton>(dialog, 150)->click();
    });
    // Hides the fixture's member of the same name, so only commands that reach the box's own
    // procedure are compared.
    std::vector<std::uint32_t> commands;
    const int result = platform::RunDialog("AboutBox", [&](WindowId box, const Message& message) {
        if (message.number == platform::kCommandMessage) {
            commands.push_back(message.wParam);
            if (message.wParam == 150) {
                // The 3 must come back as RunDialog's result. The click on 154 comes earlier and
                // does not end the box, which is why both ids are recorded.
                platform::EndDialog(box, 3);
            }
        }
    });
    EXPECT_EQ(result, 3);
    EXPECT_EQ(commands, (std::vector<std::uint32_t>{154, 150}));
    EXPECT_EQ(caption, "About Quillmont");
    EXPECT_EQ(ok, "OK");
    EXPECT_EQ(mail, "Send an e-mail message");
    EXPECT_EQ(home, "Goto Quillmont Homepage");
}

TEST_F(QtPlatform, TheDialogClosesOnlyWhenItsProcedureEndsIt) {
    int closeRequests = 0;
    WhenModal([](QWidget* dialog) {
        // Two ways of closing a Qt dialog, each of which must become a close request to the
        // procedure instead of closing the box.
        dialog->close();
        static_cast<QDialog*>(dialog)->reject();
    });
    const int result = platform::RunDialog("AboutBox", [&](WindowId box, const Message& message) {
        // The first request is counted and ignored. Had the box closed on it, the count would stay
        // at 1 and the result would not be the -1 given here.
        if (message.number == platform::kCloseMessage && ++closeRequests == 2) {
            platform::EndDialog(box, -1);
        }
    });
    EXPECT_EQ(result, -1);
    EXPECT_EQ(closeRequests, 2);
}

// Check boxes and scroll bars show what the procedure sets, never a change of their own; typed
// numbers reach the procedure.
TEST_F(QtPlatform, ControlsShowWhatTheProcedureSetsAndReportWhatIsTyped) {
    bool ignoredClickLeftUnchecked = false;
    bool boxShowsCheck = false;
    int barAfterIgnoredPage = -1;
    int barAfterPage = -1;
    platform::NumberEntry typed;
    // While this is false the procedure ignores the check box's command; once true it answers by
    // checking the box. The same click is thus tried both ways.
    bool toggle = false;
    WhenModal([&](QWidget* dialog) {
        auto* box = ControlOf<QCheckBox>(dialog, 103);
        auto* bar = ControlOf<QScrollBar>(dialog, 100);
        box->click();
        // A condition that never holds runs the loop for its full second, which gives an unwanted
        // change time to show.
        ProcessEventsUntil([] { return false; });
        ignoredClickLeftUnchecked = !box->isChecked();
        toggle = true;
        box->click();
        ProcessEventsUntil([&] { return box->isChecked(); });
        boxShowsCheck = box->isChecked();
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        ProcessEventsUntil([] { return false; });
        barAfterIgnoredPage = bar->value();
        ControlOf<QLineEdit>(dialog, 200)->insert(QStringLiteral("17"));
        ControlOf<QPushButton>(dialog, 150)->click();
    });
    platform::RunDialog("AboutBox", [&](WindowId box, const Message& message) {
        switch (message.number) {
        case platform::kInitDialogMessage:
            // The extra controls are added to the AboutBox template while it initialises; the
            // button 150 that ends the test comes from the template itself.
            platform::CreateControl(
                box, {platform::ControlKind::CheckBox, 103, "Plain", {8, 8, 100, 24}});
            platform::CreateControl(
                box, {platform::ControlKind::HorizontalScrollBar, 100, "", {8, 30, 150, 46}});
            platform::CreateControl(box,
                                    {platform::ControlKind::NumberEdit, 200, "", {8, 50, 80, 74}});
            platform::SetScrollRange(box, 100, 0, 10);
            // Position 4 leaves room up to 10, so a page step that moved the bar by itself would
            // show as another value. The procedure has no case for scrolling, so 4 must remain.
            platform::SetScrollPosition(box, 100, 4);
            break;
        case platform::kCommandMessage:
            if (message.wParam == 103 && toggle) {
                platform::CheckControl(box, 103, true);
            } else if (message.wParam == 150) {
                // Read before EndDialog, while the box and its controls still exist.
                typed = platform::ReadUnsignedNumber(box, 200);
                barAfterPage = platform::ScrollPosition(box, 100);
                platform::EndDialog(box, 0);
            }
            break;
        default:
            break;
        }
    });
    EXPECT_TRUE(ignoredClickLeftUnchecked);
    EXPECT_TRUE(boxShowsCheck);
    EXPECT_EQ(barAfterIgnoredPage, 4);
    EXPECT_EQ(barAfterPage, 4);
    EXPECT_EQ(typed.status, platform::NumberEntry::Status::Number);
    EXPECT_EQ(typed.value, 17u);
}

TEST_F(QtPlatform, APainterDrawingOutsideAPaintEventShowsInTheWindow) {
    const WindowId child =
        platform::CreateChildWindow(main, {10, 10, 210, 110}, {128, 128, 128}, true, nullptr);
    platform::ShowWindow(child, true);
    platform::DrawingContext dc(child);
    dc.fillRect({20, 30, 60, 50}, {255, 0, 0});
    dc.setTextColour({255, 255, 0});
    dc.setOpaqueText(false);
    dc.textOut(100, 10, "Rain");

    const QImage face = backend->faceOf(child);
    // The rectangle is 200 by 100, and the border takes one pixel on each side: 198 by 98.
    EXPECT_EQ(face.size(), QSize(198, 98));
    // The point (40, 40) lies inside the filled rectangle, and (5, 5) outside it still shows the
    // window's background.
    EXPECT_EQ(face.pixelColor(40, 40), QColor(255, 0, 0));
    EXPECT_EQ(face.pixelColor(5, 5), QColor(128, 128, 128));
    // One pixel of pure yellow near the text's origin is enough: the glyphs' shapes depend on the
    // font, and smoothed edges may be mixed with the grey.
    bool yellow = false;
    for (int y = 10; y < 30; ++y) {
        for (int x = 100; x < 160; ++x) {
            yellow = yellow || face.pixelColor(x, y) == QColor(255, 255, 0);
        }
    }
    EXPECT_TRUE(yellow);
    // The widget shows its face inside its one-pixel border.
    const QImage shown = backend->widgetOf(child)->grab().toImage();
    // The border shifts the face by one pixel, so the face's (40, 40) appears at (41, 41) in the
    // widget, and (0, 0) is the border itself.
    EXPECT_EQ(shown.pixelColor(41, 41), QColor(255, 0, 0));
    EXPECT_EQ(shown.pixelColor(0, 0), QColor(0, 0, 0));
}

// A smaller screen size makes the whole main window smaller, not only its face.
// The rectangle holds the whole frame, title bar and menu bar included; the face is the rest.
TEST_F(QtPlatform, TheMainWindowShrinksAndGrowsWithItsRectangle) {
    // The menu gives the frame a menu bar, whose height the face has to give up.
    platform::SetMainMenu(
        {{"&Series", 0, "", false, false, {{"&Results", 1205, "", false, true, {}}}}}, {});
    auto* frame = static_cast<QMainWindow*>(backend->widgetOf(main));
    // Large, small, then middle, so the window has to shrink once and grow once.
    for (const platform::Rect rect :
         {platform::Rect{0, 0, 1024, 768}, platform::Rect{0, 0, 640, 480},
          platform::Rect{0, 0, 800, 600}}) {
        platform::MoveWindow(main, rect);
        ProcessEventsUntil([&] { return frame->frameGeometry().width() == rect.width(); });
        EXPECT_EQ(frame->frameGeometry().size(), QSize(rect.width(), rect.height()));
        const QSize face = frame->centralWidget()->size();
        // The face may be at most the rectangle's height less the menu bar: with a bar of 20
        // pixels and a height of 480, the limit is 461 and 460 still passes.
        EXPECT_LT(face.height(), rect.height() - frame->menuBar()->height() + 1);
        // The image painted on, the central widget and the client size told to the program must
        // agree.
        EXPECT_EQ(backend->faceOf(main).size(), face);
        const platform::Size client = platform::ClientSize(main);
        EXPECT_EQ(QSize(client.width, client.height), face);
    }
}

// The menu bar mirrors the model's items and states; items and keys post their commands.
TEST_F(QtPlatform, TheMenuBarMirrorsTheMenuModel) {
    std::vector<platform::MenuNode> menus(1);
    menus[0].text = "&Series";
    menus[0].children.push_back({"&Start New Series...", 1201, "Ctrl+N", false, false, {}});
    // The true in this entry makes the item start disabled, so EnableMenuItem has something to
    // change below.
    menus[0].children.push_back({"&Results", 1205, "", false, true, {}});
    platform::SetMainMenu(std::move(menus), {{"Ctrl+N", 1201}});
    auto* frame = static_cast<QMainWindow*>(backend->widgetOf(main));
    // Looks the actions up anew at each use, so the checks do not rely on the same QAction objects
    // surviving a menu update.
    auto actionsOf = [&] { return frame->menuBar()->actions().at(0)->menu()->actions(); };
    ASSERT_EQ(frame->menuBar()->actions().size(), 1);
    EXPECT_EQ(frame->menuBar()->actions().at(0)->text(), "&Series");
    ASSERT_EQ(actionsOf().size(), 2);
    // Qt shows what follows the tab in the menu's shortcut column. The working key comes from the
    // separate accelerator list and is the one QShortcut found below.
    EXPECT_EQ(actionsOf().at(0)->text(), "&Start New Series...\tCtrl+N");
    EXPECT_TRUE(actionsOf().at(0)->isEnabled());
    EXPECT_FALSE(actionsOf().at(1)->isEnabled());
    platform::EnableMenuItem(1205, true);
    // Checked without running the event loop, so the change must reach the menu at once.
    EXPECT_TRUE(actionsOf().at(1)->isEnabled());

    actionsOf().at(1)->trigger();
    const QList<QShortcut*> keys = frame->findChildren<QShortcut*>();
    ASSERT_EQ(keys.size(), 1);
    EXPECT_EQ(keys.at(0)->key(), QKeySequence(QStringLiteral("Ctrl+N")));
    // Emitting the signal bypasses key delivery and focus, so only the link from the shortcut to
    // its command is tested.
    emit keys.at(0)->activated();
    EXPECT_TRUE(ProcessEventsUntil([&] { return commands.size() >= 2; }));
    EXPECT_EQ(commands, (std::vector<std::uint32_t>{1205, 1201}));
}

// A key pressed while a message box is open is dropped, not carried out after the box.
TEST_F(QtPlatform, KeysAreDroppedWhileAModalWindowIsOpen) {
    platform::SetMainMenu({}, {{"7", 2207}});
    auto* frame = static_cast<QMainWindow*>(backend->widgetOf(main));
    const QList<QShortcut*> keys = frame->findChildren<QShortcut*>();
    ASSERT_EQ(keys.size(), 1);
    WhenModal([&](QWidget* modal) {
        emit keys.at(0)->activated();
        qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Ok)->click();
    });
    platform::ShowMessageBox("Done", "Quillmont");
    // Waits the whole second for a command that must not come, in case the key was merely queued
    // behind the box.
    EXPECT_FALSE(ProcessEventsUntil([&] { return !commands.empty(); }));
    // The same key must work again now, which shows that it was held off only while the box was
    // open.
    emit keys.at(0)->activated();
    EXPECT_TRUE(ProcessEventsUntil([&] { return !commands.empty(); }));
    EXPECT_EQ(commands, (std::vector<std::uint32_t>{2207}));
}

// Once a box has closed the main window takes the keys again, even when another window was
// active before it.
TEST_F(QtPlatform, TheMainWindowTakesTheKeysAgainAfterABox) {
    QWidget other;
    other.show();
    other.activateWindow();
    // Without this starting point the main window might have been active all along, and the test
    // would prove nothing.
    ASSERT_TRUE(ProcessEventsUntil([&] { return QApplication::activeWindow() == &other; }));
    WhenModal([](QWidget* modal) {
        qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Ok)->click();
    });
    platform::ShowMessageBox("Done", "Quillmont");
    EXPECT_TRUE(ProcessEventsUntil(
        [&] { return QApplication::activeWindow() == backend->widgetOf(main); }));
}

// A left click as the mouse gives it, focus included.
void ClickWithMouse(QWidget* widget) {
    const QPointF at = QRectF(widget->rect()).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    // The fifth argument lists the buttons still held after the event: the left one on the press,
    // none on the release.
    QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

// A button of the game's window does its work when clicked but never holds the keys, whose
// Space and Return are the window's accelerators; a box's buttons are still reached by Tab.
TEST_F(QtPlatform, AButtonOfTheGameWindowNeverTakesTheKeys) {
    const WindowId child = platform::CreateChildWindow(
        main, {10, 10, 210, 110}, {128, 128, 128}, false, [this](WindowId, const Message& message) {
            if (message.number == platform::kCommandMessage) {
                commands.push_back(message.wParam);
            }
        });
    platform::ShowWindow(child, true);
    const WindowId innings = platform::CreateControl(
        child, {platform::ControlKind::PushButton, 300, "1st", {4, 4, 60, 24}});
    auto* button = qobject_cast<QPushButton*>(backend->widgetOf(innings));
    ASSERT_NE(button, nullptr);
    QWidget* frame = backend->widgetOf(main);
    frame->activateWindow();
    ASSERT_TRUE(ProcessEventsUntil([&] { return QApplication::activeWindow() == frame; }));
    ClickWithMouse(button);
    EXPECT_TRUE(ProcessEventsUntil([&] { return !commands.empty(); }));
    EXPECT_EQ(commands, (std::vector<std::uint32_t>{300}));
    // Asks for the frame's own focus child, so the answer concerns the button and not which window
    // is active.
    EXPECT_NE(frame->focusWidget(), button);

    bool tabReachesBoxButton = false;
    WhenModal([&](QWidget* dialog) {
        // The focus policy is a set of bits. Masking accepts each policy that includes Tab, such
        // as StrongFocus, where 11 & 1 gives 1.
        tabReachesBoxButton =
            (ControlOf<QPushButton>(dialog, 154)->focusPolicy() & Qt::TabFocus) != 0;
        ControlOf<QPushButton>(dialog, 150)->click();
    });
    platform::RunDialog("AboutBox", [](WindowId box, const Message& message) {
        if (message.number == platform::kCommandMessage && message.wParam == 150) {
            platform::EndDialog(box, 0);
        }
    });
    EXPECT_TRUE(tabReachesBoxButton);
}

TEST_F(QtPlatform, AMessageBoxAnswersWithTheButtonPressed) {
    QString text;
    WhenModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        text = box->text();
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(platform::ShowMessageBox("Are you sure you want to Exit?", "Exit Quillmont",
                                       platform::MessageButtons::YesNo,
                                       platform::MessageIcon::Question),
              platform::MessageResult::No);
    EXPECT_EQ(text, "Are you sure you want to Exit?");
    // Each WhenModal call acts on one box only, so the second box needs its own.
    WhenModal([](QWidget* modal) {
        qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Ok)->click();
    });
    // With no buttons named, the box offers OK.
    EXPECT_EQ(platform::ShowMessageBox("Done", "Quillmont"), platform::MessageResult::Ok);
}

TEST_F(QtPlatform, AMessageBoxShowsMarkupInItsTextAsWritten) {
    // Starts with the format under which Qt would guess from the tags that the text is rich, so
    // PlainText can only have come from the box.
    Qt::TextFormat format = Qt::AutoText;
    WhenModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        format = box->textFormat();
        box->button(QMessageBox::Ok)->click();
    });
    platform::ShowMessageBox("550 <b>No</b> <a href=\"x\">such user</a>", "Quillmont - Error");
    EXPECT_EQ(format, Qt::PlainText);
}

TEST_F(QtPlatform, MessagesToTheMainWindowWaitWhileADialogIsOpen) {
    // A count that the test does not expect, so the check fails if the action never ran.
    std::size_t whileOpen = 99;
    WhenModal([&](QWidget* dialog) {
        // Runs the loop for a full second inside the dialog, giving the posted message every
        // chance to arrive too early.
        ProcessEventsUntil([] { return false; });
        whileOpen = received.size();
        ControlOf<QPushButton>(dialog, 150)->click();
    });
    platform::RunDialog("AboutBox", [&](WindowId box, const Message& message) {
        if (message.number == platform::kInitDialogMessage) {
            // Posted while the box is being set up, before WhenModal's action looks at the queue's
            // effect.
            platform::PostWindowMessage(main, {kStep, 0, 0});
        }
        if (message.number == platform::kCommandMessage) {
            platform::EndDialog(box, 0);
        }
    });
    EXPECT_EQ(whileOpen, 0u);
    // The message must have been held back, not lost: it arrives once the box is gone and the loop
    // runs again.
    EXPECT_TRUE(ProcessEventsUntil([&] { return !received.empty(); }));
    EXPECT_EQ(received, std::vector<std::uint32_t>{kStep});
}

} // namespace
