// The scorecard of a Test on the printer: the whole Test on one page, or a long form with a page
// of both teams and a page for each innings played.
#pragma once

#include "data/series_record.h"

// Both name the squads and players from the series and the ground by the Test's index (0-5), as
// the text scoreboard does, and leave the state of play alone. True when the whole scorecard
// reached the printer; every failure is shown.
bool PrintScoreboard(const SeriesStructure& series, const TestStructure& test, int testIndex);
bool PrintLongScoreboard(const SeriesStructure& series, const TestStructure& test, int testIndex);
