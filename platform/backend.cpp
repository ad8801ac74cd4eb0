// The installed back end of the platform calls.
#include "platform/backend.h"

#include <cstdio>
#include <cstdlib>

#include "platform/menu.h"
#include "platform/message_queue.h"
#include "platform/printing.h"
#include "platform/windows.h"

namespace platform {

namespace {
// Holds the single back end that platform calls go through, and resets the layer's state.
Backend* installed = nullptr;
}

void InstallBackend(Backend& backend) {
    installed = &backend;
    // Passing null when no notices are wanted also stops them going to a back end installed
    // earlier.
    ListenForPosts(backend.wantsPostNotices() ? &backend : nullptr);
}

Backend& ActiveBackend() {
    if (installed == nullptr) {
        std::fputs("zovurid: no platform back end installed\n", stderr);
        std::abort();
    }
    return *installed;
}

void ResetPlatformState() {
    ResetPrinting();
    ResetWindows();
    ResetMenu();
}

} // namespace platform
