// The steps the main window's message chain calls.
#include "shell/match_handlers.h"

namespace {
MatchHandlers installed;
}

void InstallMatchHandlers(const MatchHandlers& handlers) {
    installed = handlers;
}

const MatchHandlers& InstalledMatchHandlers() {
    return installed;
}
