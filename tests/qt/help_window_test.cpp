// The help window under Qt: it shows the page asked for, follows links between the pages, goes
// back, and is one window for every request; it opens over the game's window and closes by its
// button and keys, also where no window manager gives it a title bar.
#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <cstdlib>

#include "platform/help.h"
#include "platform/menu.h"
#include "platform/windows.h"
#include "resources/help_pages.h"
#include "tests/qt/qt_fixture.h"

namespace {

class HelpWindow : public QtBackendTest {
  protected:
    void SetUp() override {
        QtBackendTest::SetUp();
        platform::ShowWindow(
            platform::CreateMainWindow({"Quillmont", {0, 0, 640, 480}, {0, 128, 0}, "", nullptr}),
            true);
    }

    QTextBrowser* Browser() const { return backend->helpWindow()->findChild<QTextBrowser*>(); }
    QPushButton* Button(const char* name) const {
        return backend->helpWindow()->findChild<QPushButton*>(QString::fromLatin1(name));
    }
};

TEST_F(HelpWindow, ShowsThePageFollowsItsLinksAndGoesBack) {
    EXPECT_EQ(backend->helpWindow(), nullptr);
    platform::ShowHelpPage(resources::kHelpContentsPage);
    QWidget* window = backend->helpWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Zovurid Help - Contents");
    EXPECT_TRUE(Browser()->toPlainText().contains("Watching and controlling play"));
    EXPECT_FALSE(Button("help-back")->isEnabled());

    // A link of the page, as a click follows it: relative to the page shown.
    Browser()->setSource(Browser()->source().resolved(QUrl("watching.html#keys")));
    EXPECT_EQ(window->windowTitle(), "Zovurid Help - Watching and controlling play");
    EXPECT_TRUE(Browser()->toPlainText().contains("Space"));
    ASSERT_TRUE(Button("help-back")->isEnabled());
    Button("help-back")->click();
    EXPECT_EQ(window->windowTitle(), "Zovurid Help - Contents");

    platform::ShowHelpPage(resources::kHelpOnHelpPage);
    EXPECT_EQ(backend->helpWindow(), window);
    EXPECT_EQ(window->windowTitle(), "Zovurid Help - Using the help window");
    Button("help-contents")->click();
    EXPECT_EQ(window->windowTitle(), "Zovurid Help - Contents");
    SaveImage(window, "HelpWindow.png");
}

TEST_F(HelpWindow, OpensCentredOverTheMainWindowAndOnTheScreen) {
    QWidget* main = backend->widgetOf(platform::MainWindow());
    platform::MoveWindow(platform::MainWindow(), {100, 150, 740, 630});
    platform::ShowHelpPage(resources::kHelpContentsPage);
    QWidget* help = backend->helpWindow();
    ASSERT_TRUE(ProcessEventsUntil([&] { return help->isVisible(); }));
    const QPoint offset = help->frameGeometry().center() - main->frameGeometry().center();
    EXPECT_LE(std::abs(offset.x()), 2);
    EXPECT_LE(std::abs(offset.y()), 2);

    // Over a window at the top of the screen it stays on the screen, its buttons in reach.
    help->close();
    platform::MoveWindow(platform::MainWindow(), {0, 0, 640, 480});
    platform::ShowHelpPage(resources::kHelpContentsPage);
    ASSERT_TRUE(ProcessEventsUntil([&] { return help->isVisible(); }));
    EXPECT_TRUE(help->screen()->geometry().contains(help->frameGeometry()));
}

TEST_F(HelpWindow, ItsButtonEscapeAndTheDesktopsCloseKeyCloseIt) {
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Close);
    keys << QKeySequence(Qt::CTRL | Qt::Key_W) << QKeySequence(Qt::Key_Escape);
    for (const QKeySequence& key : keys) {
        platform::ShowHelpPage(resources::kHelpContentsPage);
        QWidget* help = backend->helpWindow();
        ASSERT_TRUE(help->isVisible());
        // The game's menu changes as play goes on while the help is open: its keys stay.
        platform::MenuNode file;
        file.text = "&File";
        file.children.push_back({"&Open", 1000, "", false, false, {}});
        platform::SetMainMenu({file}, {{"Space", 1000}});
        // One shortcut for each key: two of one key would both stay silent.
        int found = 0;
        for (QShortcut* shortcut : help->findChildren<QShortcut*>()) {
            if (shortcut->key() == key) {
                ++found;
                emit shortcut->activated();
            }
        }
        EXPECT_EQ(found, 1) << key.toString().toStdString();
        EXPECT_FALSE(help->isVisible()) << key.toString().toStdString();
    }
    platform::ShowHelpPage(resources::kHelpContentsPage);
    Button("help-close")->click();
    EXPECT_FALSE(backend->helpWindow()->isVisible());
}

// Closed, the help hands the keys back to the game's window, also where no window manager
// would choose a window to take them.
TEST_F(HelpWindow, TheGameWindowTakesTheKeysAgainWhenItCloses) {
    QWidget* main = backend->widgetOf(platform::MainWindow());
    platform::ShowHelpPage(resources::kHelpContentsPage);
    QWidget* help = backend->helpWindow();
    ASSERT_TRUE(ProcessEventsUntil([&] { return QApplication::activeWindow() == help; }));
    Button("help-close")->click();
    EXPECT_TRUE(ProcessEventsUntil([&] { return QApplication::activeWindow() == main; }));
}

} // namespace
