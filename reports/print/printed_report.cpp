// How every report goes to the printer.
#include "reports/print/printed_report.h"

#include <string>

#include "platform/printing.h"
#include "reports/print/print_framework.h"

namespace {

// Shows the spooler's failure of the call that just failed and ends the job.
bool FailJob() {
    ShowPrintError(platform::LastPrintError());
    EndPrint();
    return false;
}

} // namespace

bool PrintReport(std::string_view reportName, int columns, int lines, int pages,
                 const std::function<void(int page)>& drawPage) {
    if (BeginPrint(columns, lines) == 0) {
        return false;
    }
    if (!platform::StartPrintDocument("Printing " + std::string(reportName))) {
        ShowPrintError(platform::LastPrintError());
        ShowPrinterNotActivated();
        EndPrint();
        return false;
    }
    for (int page = 0; page < pages; ++page) {
        if (!platform::StartPrintPage()) {
            return FailJob();
        }
        drawPage(page);
        if (!platform::EndPrintPage()) {
            return FailJob();
        }
    }
    if (!platform::EndPrintDocument()) {
        return FailJob();
    }
    EndPrint();
    return true;
}
