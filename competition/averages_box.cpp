// What the batting, bowling and points averages boxes share: their opening, layout and buttons.
#include "competition/averages_box.h"

#include "platform/controls.h"
#include "platform/dialog_placement.h"
#include "platform/dialogs.h"
#include "platform/windows.h"
#include "reports/html/averages_html.h"
#include "reports/mail/mail_launchers.h"
#include "reports/print/averages_print.h"
#include "reports/saved_report.h"
#include "reports/text/averages_text.h"

namespace {

constexpr int kOkButton = 150;
constexpr int kPrintButton = 152;
constexpr int kFileButton = 153;
constexpr int kMailButton = 154;
constexpr int kHtmlButton = 155;

} // namespace

void RunAveragesBox(std::string_view templateName, const AveragesSource& source,
                    AveragesBoxProcedure procedure) {
    AveragesBoxState state{source, {}};
    platform::RunDialog(templateName, [&state, procedure](platform::WindowId box,
                                                          const platform::Message& message) {
        procedure(box, message, state);
    });
}

TextGrid LayOutAveragesBox(platform::WindowId box, int columns, std::string_view caption) {
    platform::SetWindowText(box, caption);
    const TextGrid grid = LayOutAveragesGrid(box, columns);
    CentreDialog(box);
    platform::FocusControl(box, kOkButton);
    return grid;
}

void HandleAveragesBoxCommand(platform::WindowId box, const platform::Message& message,
                              const AveragesSource& source, bool outputs) {
    if (platform::EndShowingBox(box, message, kOkButton) || !outputs ||
        message.number != platform::kCommandMessage) {
        return;
    }
    const int id = int(message.wParam & 0xFFFF);
    if (id == kPrintButton) {
        PrintSquadAverages(source.subject, source.kind);
    } else if (id == kFileButton) {
        SaveReportAsText("Averages.txt",
                         [&source] { WriteSquadAveragesText(source.subject, source.kind); });
    } else if (id == kMailButton) {
        MailSquadAverages(source.subject, source.kind);
    } else if (id == kHtmlButton) {
        SaveReportAsHtml("Averages.htm",
                         [&source] { WriteSquadAveragesHtml(source.subject, source.kind); });
    } else {
        return;
    }
    platform::FocusControl(box, kOkButton);
}
