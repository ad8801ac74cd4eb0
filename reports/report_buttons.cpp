// The Print, File, Mail and HTML buttons a report's box holds beside its OK button.
#include "reports/report_buttons.h"

#include "platform/controls.h"
#include "reports/saved_report.h"

bool RunReportButton(platform::WindowId box, int id, const ReportButtons& report) {
    if (id == kReportPrintButton) {
        report.print();
    } else if (id == kReportFileButton) {
        SaveReportAsText(report.textName, report.writeText);
    } else if (id == kReportMailButton) {
        report.mail();
    } else if (id == kReportHtmlButton) {
        SaveReportAsHtml(report.htmlName, report.writeHtml);
    } else {
        return false;
    }
    platform::FocusControl(box, kReportOkButton);
    return true;
}
