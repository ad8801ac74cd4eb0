// A small series for the scorecard and summary tests: two squads whose names need escaping in
// HTML, a finished Test with a declaration and a follow-on, a Test in progress and one not yet
// played.
#pragma once

#include "data/innings_record.h"

// Builds the tables and CurrentSeries, with CurrentTest on the finished Test (index 0).
void SetUpScorecardSeries();

// One batsman's innings: runs, how out, bowler and fielder (XI positions, 255 none), balls,
// fours and sixes.
void SetBatsman(InningsStructure& innings, int position, int runs, int howOut, int bowler,
                int fielder, int balls = 0, int fours = 0, int sixes = 0);

// One bowler's figures.
void SetBowler(InningsStructure& innings, int position, int balls, int maidens, int runs,
               int wickets, int noBalls = 0, int wides = 0);
