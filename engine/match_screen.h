// What a Test shows on the screen and asks a person, installed by the code that shows it; a call
// that is not installed shows and asks nothing.
#pragma once

#include "engine/match_flow.h"

struct MatchScreen {
    // Lays the match windows out for the Test, with or without their in-match controls.
    void (*layoutMatchWindows)(bool showControls) = nullptr;
    // Repaints the main window from its background.
    void (*repaintMainWindow)() = nullptr;
    // Redraws the toolbar with the icons of the conditions.
    void (*drawToolbarAndConditions)() = nullptr;
    // Redraw the scoreboard, and the Over window (from its background when asked).
    void (*drawScoreboard)() = nullptr;
    void (*drawOverWindow)(bool fromBackground) = nullptr;
    // Draws the icons of the latest delivery in the Over window.
    void (*drawBallIcon)() = nullptr;
    // Redraw the Bowlers window and the Aggression window, when they are on screen.
    void (*drawBowlers)() = nullptr;
    void (*drawAggressionWindow)() = nullptr;
    // Redraws the Highlights window from the highlight lines, when it is on screen.
    void (*drawHighlights)() = nullptr;
    // Redraws the Session window from the session lines, when it is on screen.
    void (*drawSessions)() = nullptr;
    // The full scoreboard, shown at an interval of a Test that a person watches.
    void (*runScoreboardBox)() = nullptr;
    // The in-match controls of the match windows, shown for a new innings.
    void (*showInMatchControls)() = nullptr;
    // Hides those controls again at the end of an innings and of a Test.
    void (*hideInMatchControls)() = nullptr;
    // Repaints the Scoreboard window from its background.
    void (*repaintScoreboardWindow)() = nullptr;
    // Hides and disables the Scoreboard window's buttons of the earlier innings.
    void (*hideInningsButtons)() = nullptr;
    // Puts the match windows to rest after a Test: disabled, of size 0, the main window repainted.
    void (*restMatchWindows)() = nullptr;
    // Whether the match windows are laid out on the screen; they stay there when watching is
    // turned off during a Test.
    bool (*matchWindowsOnScreen)() = nullptr;
    // The boxes of a person's captaincy: the next batsman and bowler (an XI position, or -1 when
    // closed from the title bar) and the aggression boxes. While they are not installed, the
    // computer captain's choices stand in for them.
    int (*runNewBatsmanBox)() = nullptr;
    int (*runNewBowlerBox)() = nullptr;
    void (*runBattingFactorBox)(bool force) = nullptr;
    void (*runBowlingFactorBox)(bool force) = nullptr;
    void (*runTeamFactorBox)() = nullptr;
    // The box of both teams' match points, shown at the end of a Test that a person watches.
    void (*runTestRatingBox)() = nullptr;
    // The boxes in which a person picks a side's XI, and a play-by-mail league's XI is entered;
    // while none is installed the computer picks the XI.
    void (*runSelectTeamBox)(int side) = nullptr;
    void (*runSelectLeagueTeamBox)(int side) = nullptr;
};

void InstallMatchScreen(const MatchScreen& screen);
const MatchScreen& InstalledMatchScreen();

// Calls a screen call when it is installed.
template <class Hook, class... Arguments> void CallIfInstalled(Hook hook, Arguments... arguments) {
    if (hook != nullptr) {
        hook(arguments...);
    }
}

// The same while a person watches the play: the match windows show nothing otherwise.
template <class Hook, class... Arguments> void ShowWhileWatched(Hook hook, Arguments... arguments) {
    if (IsInteractivePlay()) {
        CallIfInstalled(hook, arguments...);
    }
}

// Several screen calls without arguments, in order, asking only once whether a person watches.
template <class... Hooks> void ShowAllWhileWatched(Hooks... hooks) {
    if (IsInteractivePlay()) {
        (CallIfInstalled(hooks), ...);
    }
}
