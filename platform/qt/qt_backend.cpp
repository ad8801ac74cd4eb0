// The Qt back end of the platform calls.
#include "platform/qt/qt_backend.h"

#include <QMessageBox>

#include "platform/qt/text_codec.h"

namespace platform {

namespace {

QMessageBox::Icon QtIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

MessageResult QtBackend::showMessageBox(const MessageBoxRequest& request) {
    const bool yesNo = request.buttons == MessageButtons::YesNo;
    QMessageBox box(QtIcon(request.icon), FromWindows1252(request.title),
                    FromWindows1252(request.text),
                    yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, mainWindow);
    const int answer = box.exec();
    if (!yesNo) {
        return MessageResult::Ok;
    }
    return answer == QMessageBox::Yes ? MessageResult::Yes : MessageResult::No;
}

} // namespace platform
