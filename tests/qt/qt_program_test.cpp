// The program on the Qt back end: its window opens after the About box and closes through the
// exit question; a second copy started while one runs is refused.
#include <QApplication>
#include <QFileDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/single_instance.h"
#include "shell/program.h"
#include "tests/qt/qt_fixture.h"

namespace {

// Every test gets a folder named after the process id, and both XDG variables point at it, so what
// is read from or written to those places stays out of the user's own folders.
class QtProgram : public QtBackendTest {
  protected:
    void SetUp() override {
        QtBackendTest::SetUp();
        folder = std::filesystem::temp_directory_path() /
                 ("zovurid-qt-program-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
        setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        QtBackendTest::TearDown();
    }
    std::filesystem::path folder;
};

// Dialogs and hidden windows are top-level widgets too, so only a visible QMainWindow counts; null
// means that none is on screen.
QMainWindow* ShownMainWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<QMainWindow*>(widget);
            window != nullptr && window->isVisible()) {
            return window;
        }
    }
    return nullptr;
}

TEST_F(QtProgram, OpensAfterTheAboutBoxAndClosesThroughTheExitQuestion) {
    std::vector<std::string> seen;
    QTimer driver;
    // RunZovurid blocks, so each tick acts on whatever window is up at that moment. File dialogs
    // and message boxes are tested before the general branch because they are modal widgets as
    // well and would be caught by it.
    QObject::connect(&driver, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* files = qobject_cast<QFileDialog*>(modal);
            files != nullptr && files->isVisible()) {
            seen.push_back("files: " + files->selectedFiles().value(0).toStdString());
            files->selectFile(QString::fromStdString(ZOVURID_STARTER_DATABASE));
            // QFileDialog's accept is protected, so it is called by name through the meta-object.
            QMetaObject::invokeMethod(files, "accept");
        } else if (auto* box = qobject_cast<QMessageBox*>(modal);
                   box != nullptr && box->isVisible()) {
            seen.push_back("box: " + box->text().toStdString());
            box->button(QMessageBox::Yes)->click();
        } else if (modal != nullptr && modal->isVisible()) {
            seen.push_back("dialog: " + modal->windowTitle().toStdString());
            ControlOf<QPushButton>(modal, 150)->click();
        } else if (QMainWindow* main = ShownMainWindow(); main != nullptr && seen.size() == 2) {
            seen.push_back("window: " + main->windowTitle().toStdString());
            main->close();
        }
    });
    driver.start(20);
    EXPECT_EQ(RunZovurid(), 0);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0], "dialog: About Quillmont");
    EXPECT_EQ(seen[1].rfind("files: ", 0), 0u);
    // The expected file name is 26 characters long, so only the end of the path is compared,
    // whatever folder comes before it.
    EXPECT_EQ(seen[1].substr(seen[1].size() - 26), "Quillmont Test Database.db");
    EXPECT_EQ(seen[2], "window: Quillmont");
    EXPECT_EQ(seen[3], "box: Are you sure you want to Exit?");
}

TEST_F(QtProgram, ASecondCopyWhileOneRunsIsRefused) {
    // The pipes run in opposite directions: held brings one byte from the child, while release
    // carries no data and signals by being closed.
    int held[2];
    int release[2];
    ASSERT_EQ(pipe(held), 0);
    ASSERT_EQ(pipe(release), 0);
    const std::string lockPath = platform::SingleInstanceLockPath("Quillmont").string();
    const pid_t first = fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        // The copy that runs: it holds the lock until the test closes the pipe.
        close(held[0]);
        // Were this end left open in the child, its own read on release would never see the end of
        // the pipe.
        close(release[1]);
        const int file = open(lockPath.c_str(), O_RDWR | O_CREAT, 0600);
        const char ready = file >= 0 && flock(file, LOCK_EX | LOCK_NB) == 0 ? 'y' : 'n';
        (void)!write(held[1], &ready, 1);
        char end;
        (void)!read(release[0], &end, 1);
        _exit(0);
    }
    close(held[1]);
    close(release[0]);
    char ready = 0;
    // This waits until the child has tried for the lock, so the program below cannot start ahead
    // of it.
    ASSERT_EQ(read(held[0], &ready, 1), 1);
    ASSERT_EQ(ready, 'y');

    QString text;
    WhenModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        text = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(RunZovurid(), -1);
    EXPECT_EQ(text, "Can not run two copies of Quillmont.");
    EXPECT_EQ(ShownMainWindow(), nullptr);

    close(release[1]);
    int status = 0;
    waitpid(first, &status, 0);
    close(held[0]);
}

} // namespace
