// The record of the aggressions that hold at the crease: of the two batsmen against the bowler,
// of the bowler against each of them, and of both teams.
#pragma once

// Live play records them in the Test's log, two in each byte; a replay reads them back instead,
// each checked to be an aggression.
void RecordOrReadPairAggressions(int first, int second, int bowler);
