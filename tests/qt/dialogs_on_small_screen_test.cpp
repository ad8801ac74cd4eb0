// Every dialog over the main window on the smallest screen the Display Options offer: the whole
// frame of each, title bar included, lies on the screen.
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <string>

#include "data/state.h"
#include "platform/dialog_placement.h"
#include "platform/dialogs.h"
#include "platform/windows.h"
#include "resources/dialog_templates.h"
#include "shell/start_up.h"
#include "tests/qt/qt_fixture.h"

namespace {

class DialogsOnSmallScreen : public QtBackendTest {};

// Opens the template's dialog centred over the main window, as every box opens, and gives the
// frame it had on the screen.
QRect FrameOf(std::string_view templateName) {
    QRect frame;
    WhenModal([&frame](QWidget* dialog) {
        frame = dialog->frameGeometry();
        dialog->close();
    });
    platform::RunDialog(templateName, [](platform::WindowId box, const platform::Message& message) {
        if (message.number == platform::kInitDialogMessage) {
            CentreDialog(box);
        } else if (message.number == platform::kCloseMessage) {
            platform::EndDialog(box, 0);
        }
    });
    return frame;
}

TEST_F(DialogsOnSmallScreen, EveryDialogsFrameLiesOnTheScreen) {
    const platform::WindowId main = platform::CreateMainWindow(
        {"Quillmont", {0, 0, 640, 480}, {0, 128, 0}, "Zovurid", nullptr});
    Options.resolution = 1;
    SizeMainWindow(true);
    platform::ShowWindow(main, true);
    ASSERT_TRUE(ProcessEventsUntil([&] { return backend->widgetOf(main)->isVisible(); }));
    const QRect screen = backend->widgetOf(main)->screen()->geometry();
    ASSERT_EQ(screen.size(), QSize(640, 480)) << "the tests set the screen's size";
    auto expectOnScreen = [&screen](std::string_view name) {
        const QRect frame = FrameOf(name);
        EXPECT_FALSE(frame.isEmpty()) << name;
        EXPECT_TRUE(screen.contains(frame)) << name << ": " << frame.x() << "," << frame.y() << " "
                                            << frame.width() << "x" << frame.height();
    };
    for (const platform::DialogTemplate* dialog : resources::DialogTemplates()) {
        expectOnScreen(dialog->name);
    }
    for (const platform::DialogTemplate& dialog : resources::kRecordListBoxes) {
        expectOnScreen(dialog.name);
    }
}

} // namespace
