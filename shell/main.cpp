// The zovurid program.
#include "platform/qt/application.h"
#include "shell/program.h"

// Hands RunZovurid to the Qt layer and returns its result.
int main(int argc, char** argv) {
    return platform::RunQtApplication(argc, argv, RunZovurid);
}
