// The start of a new series or one-off Test: its set-up box, the menu and the first Test.
#pragma once

// Kind 0 sets up a series, any other a one-off Test. After a valid OK the series holds its
// squads, grounds and own copies, the menu is set for a series in progress and the first Test
// starts at once or waits for Play next Series Test; a cancelled box changes nothing.
void StartSeries(int kind);

// The series' Tests are played at its home squad's venues in order; a venue whose index a
// Test's ground byte cannot hold is no ground.
void UseHomeVenuesAsTestGrounds();

// Takes the series' own copies of its squads, players and grounds. A squad that cannot be
// copied leaves the series without a Test to start, and the user is told; false then.
bool StoreSeriesTeamsOrTell();
