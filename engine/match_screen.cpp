// What a Test shows on the screen and asks a person, installed by the code that shows it.
#include "engine/match_screen.h"

#include "engine/state.h"

void InstallMatchScreen(const MatchScreen& screen) {
    InstalledScreen = screen;
}

const MatchScreen& InstalledMatchScreen() {
    return InstalledScreen;
}
