// The zovurid program.
#include "platform/qt/application.h"

int main(int argc, char** argv) {
    return platform::RunQtApplication(argc, argv, "Quillmont");
}
