// The box in which a person's fielding side picks the bowler of the next over, and may take the
// new ball.
#pragma once

// Opens the box over the main window: the chosen XI position, or -1 when it was closed from its
// title bar.
int RunNewBowlerBox();

// Whether play waits between overs: only then can the bowler of the next over and a new ball be
// changed where the Test's log keeps them.
bool IsBetweenOvers();
