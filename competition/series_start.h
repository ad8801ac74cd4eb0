// The start of a new series or one-off Test: its set-up box, the menu and the first Test.
#pragma once

// Kind 0 sets up a series, any other a one-off Test. After a valid OK the series holds its
// squads, grounds and own copies, the menu is set for a series in progress and the first Test
// starts at once or waits for Play next Series Test; a cancelled box changes nothing.
void StartSeries(int kind);
