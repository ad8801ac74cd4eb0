// The help window, handed to the back end in use.
#include "platform/help.h"

#include "platform/backend.h"

namespace platform {

void ShowHelpPage(std::string_view page) {
    ActiveBackend().showHelpPage(page);
}

} // namespace platform
