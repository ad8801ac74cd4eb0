// The controls of the match windows that belong to an innings, shown and hidden with it, and the
// match windows put to rest after a Test.
#pragma once

// While a person watches: the bowler buttons of the fielding side's bowlers and the aggression
// scroll bars (range 0 to 10, still disabled), at layout widths of 800 or more.
void ShowInMatchControls();

// Hides and disables the bowler buttons, scroll bars and innings buttons, and repaints the match
// windows from their backgrounds with the toolbar.
void HideInMatchControls();

// Hides, disables and repaints the innings buttons of the Scoreboard window.
void HideInningsButtons();

// After HideInMatchControls: disables the match windows on the screen, moves them to size 0 and
// repaints the main window.
void RestMatchWindows();

// Whether the match windows are laid out, not at rest.
bool MatchWindowsOnScreen();

// The main window and the Scoreboard window repainted from their backgrounds.
void RepaintMainWindow();
void RepaintScoreboardWindow();
