// The process-wide state of the report writers.
#include "reports/state.h"

#include <cstring>

#include "reports/print/print_framework.h"

// Holds the variables the report writers share and sets them back to their starting values on
// request. The values in ResetReportsState repeat the initialisers here, so a change to one has to
// be made in both.
std::FILE* OutputFile = nullptr;
std::filesystem::path CurrentFileName;
char LineBuffer[kLineBufferSize];
int LineWidth = 78;
bool EscapeFlushedLines = false;
platform::WindowId MailDialogWindow = platform::kNoWindow;
std::filesystem::path MailReportFile;
std::uint16_t MailServerPort = 0;
std::chrono::milliseconds MailTimeout = kDefaultMailTimeout;

void ResetReportsState() {
    // Closing writes out what is still buffered; the null keeps a second reset from closing the
    // stream again.
    if (OutputFile != nullptr) {
        std::fclose(OutputFile);
        OutputFile = nullptr;
    }
    CurrentFileName.clear();
    std::memset(LineBuffer, 0, sizeof LineBuffer);
    LineWidth = 78;
    EscapeFlushedLines = false;
    MailDialogWindow = platform::kNoWindow;
    MailReportFile.clear();
    MailServerPort = 0;
    MailTimeout = kDefaultMailTimeout;
    ResetPrintState();
}
