// The Qt back end of the platform calls.
#pragma once

#include "platform/backend.h"

class QWidget;

namespace platform {

class QtBackend : public Backend {
  public:
    MessageResult showMessageBox(const MessageBoxRequest& request) override;

    // The window that owns the game's boxes; none before the main window exists.
    QWidget* mainWindow = nullptr;
};

} // namespace platform
