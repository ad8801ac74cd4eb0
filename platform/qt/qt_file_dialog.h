// The Open and Save As dialogs under Qt.
#pragma once

#include "platform/file_dialog.h"

class QWidget;

namespace platform {

FileDialogResult RunQtFileDialog(QWidget* owner, const FileDialogRequest& request);

} // namespace platform
