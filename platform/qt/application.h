// The Qt program: the application object, the Qt back end and the main window.
#pragma once

namespace platform {

// Runs the program under Qt with a main window titled as given; returns the exit code.
int RunQtApplication(int argc, char** argv, const char* title);

} // namespace platform
