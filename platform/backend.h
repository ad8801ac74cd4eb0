// The back end that carries out the platform calls: Qt for the program, headless for tests.
#pragma once

#include "platform/message_box.h"

namespace platform {

class Backend {
  public:
    virtual ~Backend() = default;
    virtual MessageResult showMessageBox(const MessageBoxRequest& request) = 0;
};

// Makes the back end the one every platform call uses; it must outlive those calls.
void InstallBackend(Backend& backend);

// The installed back end; calling it before one is installed ends the process.
Backend& ActiveBackend();

} // namespace platform
