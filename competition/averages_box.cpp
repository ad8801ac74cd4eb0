// What the batting, bowling and points averages boxes share: their opening, layout and buttons.
#include "competition/averages_box.h"

#include "platform/controls.h"
#include "platform/dialog_placement.h"
#include "platform/dialogs.h"
#include "platform/windows.h"
#include "reports/html/averages_html.h"
#include "reports/mail/mail_launchers.h"
#include "reports/print/averages_print.h"
#include "reports/report_buttons.h"
#include "reports/text/averages_text.h"

namespace {

// Room under the list for the buttons, in pixels.
constexpr int kButtonRoom = 36;

} // namespace

void RunAveragesBox(std::string_view templateName, const AveragesSource& source,
                    AveragesBoxProcedure procedure) {
    // The state lives in this call's frame and the handler holds it by reference, which works
    // because RunDialog returns only once the box has closed. The grid stays empty until
    // LayOutAveragesBox fills it.
    AveragesBoxState state{source, {ListFont(), {}}};
    platform::RunDialog(templateName, [&state, procedure](platform::WindowId box,
                                                          const platform::Message& message) {
        procedure(box, message, state);
    });
}

void LayOutAveragesBox(platform::WindowId box, AveragesBoxState& state, int columns, int firstRow,
                       std::string_view caption) {
    platform::SetWindowText(box, caption);
    // A line under the last player's row, then the buttons.
    const int rows = firstRow + ListedSlotCount(state.source) + 1;
    // Buttons the box does not have are passed over, so one list serves boxes with and without the
    // report buttons.
    state.list = FitListToRows(box, columns, rows, kButtonRoom,
                               {kReportOkButton, kReportPrintButton, kReportFileButton,
                                kReportMailButton, kReportHtmlButton});
    // Centring has to follow the fitting, which changes the box's height.
    CentreDialog(box);
    platform::FocusControl(box, kReportOkButton);
}

void HandleAveragesBoxCommand(platform::WindowId box, const platform::Message& message,
                              const AveragesSource& source, bool outputs) {
    // Ending the box is tried first, so OK and closing work even where outputs is false; after
    // that only command messages go on.
    if (platform::EndShowingBox(box, message, kReportOkButton) || !outputs ||
        message.number != platform::kCommandMessage) {
        return;
    }
    // The low 16 bits of wParam hold the number of the control that sent the command.
    RunReportButton(box, int(message.wParam & 0xFFFF),
                    {"Averages.txt", "Averages.htm",
                     [&source] { WriteSquadAveragesText(source.subject, source.kind); },
                     [&source] { WriteSquadAveragesHtml(source.subject, source.kind); },
                     [&source] { PrintSquadAverages(source.subject, source.kind); },
                     [&source] { MailSquadAverages(source.subject, source.kind); }});
}
