// The main window on the screen at each screen size of the Display Options: the whole frame,
// title bar and menu bar included, lies on the screen, and every match window of the layout
// lies inside the face, down to its last row.
#include <QApplication>
#include <QMainWindow>
#include <QScreen>
#include <ostream>
#include <string>

#include "data/state.h"
#include "engine/state.h"
#include "platform/menu.h"
#include "platform/windows.h"
#include "shell/match_layout.h"
#include "shell/match_windows.h"
#include "shell/menu_commands.h"
#include "shell/start_up.h"
#include "tests/qt/qt_fixture.h"

namespace {

// A resolution option and the frame it gives on a screen of 1280 x 1024.
struct ScreenSizeCase {
    std::uint16_t resolution;
    int width;
    int height;
};

void PrintTo(const ScreenSizeCase& c, std::ostream* out) {
    *out << "option " << c.resolution;
}

class MainWindowFit : public QtBackendTest, public ::testing::WithParamInterface<ScreenSizeCase> {};

TEST_P(MainWindowFit, TheFrameFitsTheScreenAndTheMatchWindowsTheFace) {
    const platform::WindowId main = platform::CreateMainWindow(
        {"Quillmont", {0, 0, 640, 480}, {0, 128, 0}, "Zovurid", nullptr});
    InstallMainMenu();
    ASSERT_EQ(CreateMatchWindows(main), 1);
    const ScreenSizeCase& c = GetParam();
    Options.resolution = c.resolution;
    SizeMainWindow(true);
    platform::ShowWindow(main, true);
    auto* frame = qobject_cast<QMainWindow*>(backend->widgetOf(main));
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(ProcessEventsUntil([&] { return frame->isVisible(); }));
    // The menu changes while the window shows, as it does all through play.
    platform::EnableMenuItem(1205, true);
    QApplication::processEvents();
    LayoutMatchWindows(false);
    QApplication::processEvents();

    const QRect screen = frame->screen()->geometry();
    ASSERT_EQ(screen.size(), QSize(1280, 1024)) << "the tests set the screen's size";
    EXPECT_EQ(frame->frameGeometry().size(), QSize(c.width, c.height));
    EXPECT_TRUE(screen.contains(frame->frameGeometry()));
    const QWidget* face = frame->centralWidget();
    EXPECT_EQ(platform::ClientSize(main).height, face->height());
    for (int i = 0; i < kMatchWindowCount; ++i) {
        const platform::WindowId window = MatchWindow(MatchWindowIndex(i));
        if (!platform::IsWindowEnabled(window)) {
            continue;
        }
        const QWidget* widget = backend->widgetOf(window);
        const int border = platform::FindWindow(window)->border ? 1 : 0;
        const QRect inside = widget->geometry().adjusted(border, border, -border, -border);
        EXPECT_GE(inside.top(), 0) << i;
        EXPECT_LT(inside.bottom(), face->height()) << i << " at layout " << LayoutWidth;
    }
}

INSTANTIATE_TEST_SUITE_P(
    ScreenSizes, MainWindowFit,
    ::testing::Values(ScreenSizeCase{0, 1280, 1024}, ScreenSizeCase{1, 640, 480},
                      ScreenSizeCase{2, 800, 600}, ScreenSizeCase{3, 1024, 768},
                      ScreenSizeCase{4, 1152, 864}, ScreenSizeCase{5, 1280, 1024}),
    [](const auto& info) { return "Option" + std::to_string(info.param.resolution); });

} // namespace
