// Message boxes, handed to the back end in use.
#include "platform/message_box.h"

#include "platform/backend.h"
#include "platform/message_queue.h"

namespace platform {

MessageResult ShowMessageBox(std::string_view text, std::string_view title, MessageButtons buttons,
                             MessageIcon icon) {
    ModalHold hold;
    return ActiveBackend().showMessageBox(
        MessageBoxRequest{std::string(text), std::string(title), buttons, icon});
}

} // namespace platform
