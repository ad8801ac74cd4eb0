// The Open and Save As file dialogs, handed to the back end in use.
#include "platform/file_dialog.h"

#include "platform/backend.h"
#include "platform/message_queue.h"

namespace platform {

FileDialogResult ChooseFile(const FileDialogRequest& request) {
    ModalHold hold;
    return ActiveBackend().chooseFile(request);
}

} // namespace platform
