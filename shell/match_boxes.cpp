// Installs the full scoreboard, the match points box and the team aggression box where the Test
// and the main window show them.
#include "shell/match_boxes.h"

#include "engine/match_points_box.h"
#include "engine/match_screen.h"
#include "shell/match_handlers.h"
#include "shell/new_batsman_box.h"
#include "shell/new_bowler_box.h"
#include "shell/pairing_aggression_boxes.h"
#include "shell/scoreboard_box.h"
#include "shell/select_league_team_box.h"
#include "shell/select_team_box.h"
#include "shell/team_factor_box.h"

void InstallMatchBoxes() {
    MatchScreen screen = InstalledMatchScreen();
    screen.runScoreboardBox = RunScoreboardBox;
    screen.runTestRatingBox = RunTestRatingBox;
    // The innings set-up asks for the box unforced: the option may keep it closed.
    screen.runTeamFactorBox = [] { RunTeamFactorBox(0); };
    screen.runNewBatsmanBox = RunNewBatsmanBox;
    screen.runNewBowlerBox = RunNewBowlerBox;
    screen.runBattingFactorBox = [](bool force) { RunBattingFactorBox(force ? 1 : 0); };
    screen.runBowlingFactorBox = [](bool force) { RunBowlingFactorBox(force ? 1 : 0); };
    screen.runSelectTeamBox = RunSelectTeamBox;
    screen.runSelectLeagueTeamBox = RunSelectLeagueTeamBox;
    InstallMatchScreen(screen);
    MatchHandlers handlers = InstalledMatchHandlers();
    handlers.runScoreboardBox = RunScoreboardBox;
    InstallMatchHandlers(handlers);
}
