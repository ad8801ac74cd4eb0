// The Qt program: the application object and the Qt back end around the program's own code.
#include "platform/qt/application.h"

#include <QApplication>

#include "platform/qt/qt_backend.h"

namespace platform {

int RunQtApplication(int argc, char** argv, const std::function<int()>& program) {
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QtBackend backend;
    InstallBackend(backend);
    const int result = program();
    ResetPlatformState();
    return result;
}

} // namespace platform
