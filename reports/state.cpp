// The process-wide state of the report writers.
#include "reports/state.h"

#include <cstring>

#include "reports/print/print_framework.h"

std::FILE* OutputFile = nullptr;
std::filesystem::path CurrentFileName;
char LineBuffer[kLineBufferSize];
int LineWidth = 78;
bool EscapeFlushedLines = false;

void ResetReportsState() {
    if (OutputFile != nullptr) {
        std::fclose(OutputFile);
        OutputFile = nullptr;
    }
    CurrentFileName.clear();
    std::memset(LineBuffer, 0, sizeof LineBuffer);
    LineWidth = 78;
    EscapeFlushedLines = false;
    ResetPrintState();
}
