// The commands of the Series menu: a new series or one-off Test and the next Test of a series.
#pragma once

void StartNewSeriesCommand();
void PlayOneOffTestCommand();

// Starts the pending Test of the series, or a new series (the next league fixture while a league
// runs) once the series has none left to start. Nothing while a Test is being played.
void PlayNextSeriesTestCommand();
