// The box that sets up a new league: its squads and their captains, the Tests of each fixture
// or a play-by-mail league's name, and the logs of its Tests.
#pragma once

// 1 after a valid OK, with the current league set up from the box (its fixtures not yet drawn
// up); 0 when cancelled, and when the database holds fewer than two squads.
int RunNewLeagueBox();
