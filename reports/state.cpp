// The process-wide state of the report writers: the output stream and the last chosen file.
#include "reports/state.h"

std::FILE* OutputFile = nullptr;
std::filesystem::path CurrentFileName;

void ResetReportsState() {
    if (OutputFile != nullptr) {
        std::fclose(OutputFile);
        OutputFile = nullptr;
    }
    CurrentFileName.clear();
}
