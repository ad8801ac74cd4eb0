// The league's boxes: its table, its grid of results, the next round's fixtures and the
// current round's, from which a played fixture's series can be opened in the series summary.
#pragma once

// The table, ranked as it opens.
void RunLeagueTableBox();
// The grid of results, home squads by row and away squads by column.
void RunLeagueResultsBox();
// The fixtures of the round to come.
void RunLeagueFixturesBox();
// The fixtures of the round being played, or of the last round once it is over.
void RunLeagueSummaryBox();
