// The New Bowler command: a person's fielding side changes the bowler of the over.
#pragma once

// Opens the next bowler box between overs while the New Bowler button and menu item are enabled;
// the bowler chosen bowls the next over, and a box closed from its title bar changes nothing.
void NewBowlerCommand();
