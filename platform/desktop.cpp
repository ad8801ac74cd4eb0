// The desktop's services, handed to the back end in use.
#include "platform/desktop.h"

#include "platform/backend.h"

namespace platform {

void SetCursorShape(CursorShape shape) {
    ActiveBackend().setCursorShape(shape);
}

bool OpenAddress(const std::string& address) {
    return ActiveBackend().openAddress(address);
}

Size ScreenSize() {
    return ActiveBackend().screenSize();
}

} // namespace platform
