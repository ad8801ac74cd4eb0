// The Scoreboard window: the batsmen at the crease, the innings and its score, the day, the last
// wicket, the earlier innings with their buttons and the state of the match.
#pragma once

// Redraws the Scoreboard window's texts and innings buttons, then the Scorecard and Bowlers
// windows of the wider layouts; nothing unless play is watched and the window is enabled.
void DrawScoreboard();
