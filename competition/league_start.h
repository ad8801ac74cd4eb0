// The start of a new league and the move from one league fixture to the next.
#pragma once

// The New League box; after a valid OK the league's fixtures are drawn up and its first
// fixture installed, starting at once or waiting for Play next Series Test (a play-by-mail
// league waits for Play next League Series). A cancelled box changes nothing.
void StartNewLeague();

// Installs and starts the next fixture between two squads of the league, skipping byes; after
// the last fixture the league ends and its results and table are shown.
void PlayNextLeagueTest();

// A league exists and has fixtures left to play.
bool IsLeagueRunning();
