// Installs the match windows' layout, repaint, controls, toolbar and painters where the Test calls
// them.
#include "shell/match_window_hooks.h"

#include "engine/match_screen.h"
#include "shell/aggression_window.h"
#include "shell/bowlers_window.h"
#include "shell/highlights_window.h"
#include "shell/in_match_controls.h"
#include "shell/match_layout.h"
#include "shell/over_window.h"
#include "shell/scoreboard_window.h"
#include "shell/session_window.h"
#include "shell/toolbar.h"

// Fills the MatchScreen entries through which the engine reaches the match windows; DrawContent
// takes its installed painters from the same set. The Scorecard and the match header have no entry
// here, as match_windows.cpp draws them directly.
void InstallMatchWindows() {
    // A copy of the installed set is changed and put back, so entries set elsewhere, as by
    // InstallMatchBoxes, are kept whichever runs first.
    MatchScreen screen = InstalledMatchScreen();
    screen.layoutMatchWindows = LayoutMatchWindows;
    screen.repaintMainWindow = RepaintMainWindow;
    screen.drawToolbarAndConditions = DrawToolbarAndConditions;
    screen.showInMatchControls = ShowInMatchControls;
    screen.hideInMatchControls = HideInMatchControls;
    screen.drawScoreboard = DrawScoreboard;
    screen.drawOverWindow = DrawOverWindow;
    screen.drawBowlers = DrawBowlers;
    screen.drawAggressionWindow = DrawAggressionWindow;
    screen.drawBallIcon = DrawLatestBallIcon;
    screen.drawHighlights = DrawHighlights;
    screen.drawSessions = DrawSessions;
    screen.repaintScoreboardWindow = RepaintScoreboardWindow;
    screen.hideInningsButtons = HideInningsButtons;
    screen.restMatchWindows = RestMatchWindows;
    screen.matchWindowsOnScreen = MatchWindowsOnScreen;
    InstallMatchScreen(screen);
}
