// Installs the start and the end of a series as steps of the main window's message chain.
#pragma once

void InstallSeriesSteps();
