// The Qt program: the application object, the Qt back end and the main window.
#include "platform/qt/application.h"

#include <QApplication>
#include <QMainWindow>

#include "platform/qt/qt_backend.h"
#include "platform/qt/text_codec.h"

namespace platform {

int RunQtApplication(int argc, char** argv, const char* title) {
    QApplication application(argc, argv);
    QtBackend backend;
    InstallBackend(backend);

    QMainWindow window;
    window.setWindowTitle(FromWindows1252(title));
    window.resize(640, 480);
    backend.mainWindow = &window;
    window.show();
    return application.exec();
}

} // namespace platform
