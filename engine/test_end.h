// The end of a Test: its result, injuries, statistics and records, the match windows and logs
// put away, and the next Test or the end of the series.
#pragma once

// Handles the end of the Test in play. A replay tells the result again but changes no figure,
// injury or record and ends the series.
void EndTest();
