// Installs the full scoreboard and the match points box where the Test and the main window
// show them.
#include "shell/match_boxes.h"

#include "engine/match_points_box.h"
#include "engine/match_screen.h"
#include "shell/match_handlers.h"
#include "shell/scoreboard_box.h"

void InstallMatchBoxes() {
    MatchScreen screen = InstalledMatchScreen();
    screen.runScoreboardBox = RunScoreboardBox;
    screen.runTestRatingBox = RunTestRatingBox;
    InstallMatchScreen(screen);
    MatchHandlers handlers = InstalledMatchHandlers();
    handlers.runScoreboardBox = RunScoreboardBox;
    InstallMatchHandlers(handlers);
}
