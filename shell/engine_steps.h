// Installs the engine's steps of a Test as the steps the main window's message chain takes.
#pragma once

void InstallEngineSteps();
