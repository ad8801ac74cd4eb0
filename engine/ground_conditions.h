// The ground's run thresholds and the day's session times, set at the start of every innings.
#pragma once

// Works out the thresholds from the ground's size and the session times from its start of play
// and records them in the Test's log, which a replay reads them from instead. Without record (a
// resumed position) they are worked out and not recorded, in a replay too.
void SetGroundConditions(bool record);
