// A Test counted as played by each man of both XIs, in his series, league and career figures.
#pragma once

// Raises the batting, bowling, fielding and points Tests counts of every XI player of the Test
// in play in the series statistics, the league statistics while a league exists, and his career.
void CountTestAppearances();
