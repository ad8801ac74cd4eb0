// The steps the main window's message chain calls.
#include "shell/match_handlers.h"

#include "shell/state.h"

void InstallMatchHandlers(const MatchHandlers& handlers) {
    InstalledHandlers = handlers;
}

const MatchHandlers& InstalledMatchHandlers() {
    return InstalledHandlers;
}
