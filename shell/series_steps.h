// Installs the start and the end of a series, and the move to a league's next fixture, as
// steps of the main window's message chain.
#pragma once

void InstallSeriesSteps();
