// The Ground Details box: the grounds by name and the Tests played at the one chosen.
#include "data/ground_details_box.h"

#include "data/details_box.h"
#include "data/ground_picker.h"
#include "data/none.h"
#include "data/state.h"
#include "platform/controls.h"
#include "reports/html/ground_details_html.h"
#include "reports/mail/mail_launchers.h"
#include "reports/print/ground_details_print.h"
#include "reports/text/ground_details_text.h"

namespace {

// Connects the grounds to the shared details box: it supplies the list, the function that fills
// the result fields for a chosen ground, and the report actions. A ground without a record passes
// null results to the fields.
void ShowGroundDetails(platform::WindowId box, std::uint16_t index) {
    const auto* record = ReportedGround(index);
    ShowResultFields(box, record != nullptr ? &record->results : nullptr);
}

} // namespace

void RunGroundBox() {
    // Filter 0 lists every named ground, played at or not.
    const std::vector<PickerEntry> entries = GroundListEntries(0);
    std::uint16_t shown = kNone16;
    const ReportButtons report{"Ground.txt",
                               "Ground.htm",
                               [&shown] { WriteGroundDetailsText(shown); },
                               [&shown] { WriteGroundDetailsHtml(shown); },
                               [&shown] { PrintGroundDetails(shown); },
                               [&shown] { MailGroundDetails(shown); }};
    RunDetailsBox("GroundBox", entries, ShowGroundDetails, shown, report);
}
