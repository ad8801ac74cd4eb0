// The Qt program: the application object and the Qt back end around the program's own code.
#pragma once

#include <functional>

namespace platform {

// Runs the program under Qt; the result of the program is the exit code.
int RunQtApplication(int argc, char** argv, const std::function<int()>& program);

} // namespace platform
