// The commands of the Series menu: a new series or one-off Test, the next Test of a series and
// the series' results.
#pragma once

#include <cstdint>

void StartNewSeriesCommand();
void PlayOneOffTestCommand();

// Starts the pending Test of the series, or a new series (the next league fixture while a league
// runs) once the series has none left to start. Nothing while a Test is being played.
void PlayNextSeriesTestCommand();

// Shows the summary of the current series, or with a fixture above 0 of that series of the
// league grid (fixture - 1), and starts the replay of a Test the user asks for. The series
// replayed, with the state of play, comes back when the replay ends.
void ShowSeriesResultsCommand(std::int32_t fixture);
