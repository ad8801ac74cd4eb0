// Tests on the Qt back end under Qt's offscreen platform.
#include "tests/qt/qt_fixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include "tests/support/headless.h"

namespace {

int argc = 1;
char name[] = "qt_tests";
char* argv[] = {name, nullptr};

// One application for the whole test program, ended before the process exits.
class QtApplicationEnvironment : public ::testing::Environment {
  public:
    void SetUp() override { application = std::make_unique<QApplication>(argc, argv); }
    void TearDown() override { application.reset(); }
    std::unique_ptr<QApplication> application;
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

} // namespace

void QtBackendTest::SetUp() {
    backend = std::make_unique<platform::QtBackend>();
    platform::InstallBackend(*backend);
}

void QtBackendTest::TearDown() {
    platform::ResetPlatformState();
    backend.reset();
    platform::InstallBackend(Headless());
}

void WhenModal(std::function<void(QWidget* modal)> action) {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, action] {
        if (QWidget* modal = QApplication::activeModalWidget();
            modal != nullptr && modal->isVisible()) {
            timer->stop();
            timer->deleteLater();
            action(modal);
        }
    });
    timer->start(10);
}

bool ProcessEventsUntil(const std::function<bool()>& condition) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > 1000) {
            return false;
        }
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}
