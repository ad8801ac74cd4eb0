// The commands of the Test menu for following play: the full scoreboard, the next over and the
// playing conditions.
#pragma once

// Shows the full scoreboard, when the Scoreboard button and menu item are enabled.
void ScoreboardCommand();

// Goes on with a paused Test, when the Next Over button and menu item are enabled and a Test is
// being played or replayed; never queues a second continue.
void NextOverCommand();

// Shows the playing conditions, when the menu item is enabled.
void CurrentConditionsCommand();
