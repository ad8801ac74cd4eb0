// The help window under Qt: it shows the page asked for, follows links between the pages, goes
// back, and is one window for every request.
#include <QPushButton>
#include <QTextBrowser>

#include "platform/help.h"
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

} // namespace
