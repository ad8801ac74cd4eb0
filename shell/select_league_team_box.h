// The box in which the orders a play-by-mail squad sent in are entered: its XI in batting order,
// each man's batting and bowling aggression, the team's, the two opening bowlers and the keeper.
#pragma once

// Opens the box over the main window for the side (0 home, 1 away) of the series; it ends only
// with eleven picked and the bowlers and keeper named, all stored in the Test in play.
void RunSelectLeagueTeamBox(int side);
