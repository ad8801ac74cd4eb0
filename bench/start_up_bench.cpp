// Times the program's start-up on the starter database under Qt, from the start to the title
// screen, over several runs, and prints the median.
#include <QApplication>
#include <QFileDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/qt/qt_backend.h"
#include "shell/program.h"
#include "shell/program_state.h"

namespace {

using Clock = std::chrono::steady_clock;

// Only a visible window counts, so a main window that is built but not yet shown gives null and
// the driver simply looks again on its next tick.
QMainWindow* ShownMainWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<QMainWindow*>(widget);
            window != nullptr && window->isVisible()) {
            return window;
        }
    }
    return nullptr;
}

// One run: answers the About box and the database choice at once, notes when the main window
// shows its title screen, then closes it through the exit question.
double TimeOneStartUp(const std::string& database) {
    const Clock::time_point start = Clock::now();
    // A default time point stands for "not shown yet"; the driver and the check after the run both
    // compare against it.
    Clock::time_point shown{};
    QTimer driver;
    // The timer fires inside whichever event loop is running, a modal dialog's own loop included,
    // so the boxes get answered while RunZovurid is still waiting on them. File dialogs and
    // message boxes are tested before the general modal case, which would otherwise catch them
    // too.
    QObject::connect(&driver, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* files = qobject_cast<QFileDialog*>(modal); files != nullptr) {
            files->selectFile(QString::fromStdString(database));
            // QFileDialog::accept is protected, so it is invoked by name through the meta-object
            // system.
            QMetaObject::invokeMethod(files, "accept");
        } else if (auto* box = qobject_cast<QMessageBox*>(modal); box != nullptr) {
            // Yes is preferred where the box has it, as in a question; otherwise OK is pressed.
            box->button(box->button(QMessageBox::Yes) != nullptr ? QMessageBox::Yes
                                                                 : QMessageBox::Ok)
                ->click();
        } else if (modal != nullptr) {
            if (auto* ok = modal->findChild<QPushButton*>(QStringLiteral("control-150"))) {
                ok->click();
            }
        } else if (QMainWindow* main = ShownMainWindow(); main != nullptr) {
            // Only the first sighting sets the time; later ticks may find the window still open
            // while it closes.
            if (shown == Clock::time_point{}) {
                shown = Clock::now();
            }
            main->close();
        }
    });
    // A zero interval fires whenever the event loop has no events left to handle, so waiting adds
    // little to the figure. It must start before RunZovurid, which returns only when the program
    // has ended.
    driver.start(0);
    if (RunZovurid() != 0 || shown == Clock::time_point{}) {
        std::fprintf(stderr, "start-up did not reach the title screen\n");
        std::exit(1);
    }
    return std::chrono::duration<double, std::milli>(shown - start).count();
}

} // namespace

int main(int argc, char** argv) {
    // Text that is not a number reads as 0 and is raised to 1, so there is at least one time to
    // take a median of.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    const std::string database = argc > 2 ? argv[2] : ZOVURID_STARTER_DATABASE;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zovurid-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    // Qt expects the runtime directory to be open to its owner alone.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    // The variables must be set before QApplication is constructed, which reads them. The last
    // argument 0 keeps a platform the caller has already chosen, while the 1 above replaces the
    // caller's folders.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The offscreen platform's notes on every window would bury the figures.
    setenv("QT_LOGGING_RULES", "default.warning=false", 0);

    QApplication application(argc, argv);
    // One application serves all the runs, so closing the window of one run must not make it quit.
    QApplication::setQuitOnLastWindowClosed(false);
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        platform::QtBackend backend;
        platform::InstallBackend(backend);
        times.push_back(TimeOneStartUp(database));
        ResetProgramState();
    }
    std::sort(times.begin(), times.end());
    // The middle element is the median: with 15 runs it is times[7], the eighth fastest; with an
    // even number it is the upper of the two middle ones.
    std::printf(
        "start-up to the title screen: median %.1f ms over %d runs (fastest %.1f, slowest %.1f)\n",
        times[times.size() / 2], runs, times.front(), times.back());
    std::filesystem::remove_all(folder);
    return 0;
}
