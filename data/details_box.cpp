// What the squad, player and ground details boxes share.
#include "data/details_box.h"

#include "platform/controls.h"
#include "platform/dialog_placement.h"
#include "platform/dialogs.h"
#include "reports/formatted.h"
#include "reports/result_shares.h"

namespace {

// Runs a box in which a list picks a record and the fields shown follow it. Opening the box and
// each later command from the list take the same steps: the selected row is turned into a record
// number, stored in the caller's variable, then handed to the caller's show function. Other
// commands go first to the report buttons and then to the caller's handler, if there is one.
std::uint16_t ChosenDetailsRecord(platform::WindowId box, const std::vector<PickerEntry>& entries) {
    return ChosenRecord(entries, platform::SelectedListItem(box, kDetailsList));
}

constexpr int kFirstCount = 201;
constexpr int kFirstShare = 206;

} // namespace

void ShowResultFields(platform::WindowId box, const ResultsBlock* results) {
    if (results == nullptr) {
        // Clears 201 to 209, counts and shares together, so nothing of the record shown before
        // remains.
        for (int id = kFirstCount; id <= kFirstShare + 3; ++id) {
            platform::SetControlText(box, id, "");
        }
        return;
    }
    // The order here is the order of the controls, since the row number is added to the first id.
    const std::uint16_t counts[] = {results->played, results->won, results->lost, results->drawn,
                                    results->tied};
    for (int row = 0; row < 5; ++row) {
        // Read back as signed, so a stored 65535 shows as -1.
        platform::SetControlText(box, kFirstCount + row,
                                 Formatted("%d", int(std::int16_t(counts[row]))));
        // Row 0 is the total itself and has no share; row 1, the wins, puts its count in 202 and
        // its share in 206.
        if (row > 0) {
            platform::SetControlText(box, kFirstShare + row - 1,
                                     ShareOfPlayed(counts[row], results->played, 1));
        }
    }
}

void RunDetailsBox(std::string_view templateName, const std::vector<PickerEntry>& entries,
                   ShowDetails show, std::uint16_t& shown, const ReportButtons& report,
                   const DetailsButton& otherButton) {
    platform::RunDialog(templateName,
                        [&](platform::WindowId box, const platform::Message& message) {
                            if (platform::EndShowingBox(box, message, kReportOkButton)) {
                                return;
                            }
                            if (message.number == platform::kInitDialogMessage) {
                                // The list is filled before a row is selected, and a row is
                                // selected before the record is read from it.
                                platform::SetListItems(box, kDetailsList, EntryNames(entries));
                                platform::SelectListItem(box, kDetailsList, 0);
                                shown = ChosenDetailsRecord(box, entries);
                                show(box, shown);
                                CentreDialog(box);
                                return;
                            }
                            if (message.number != platform::kCommandMessage) {
                                return;
                            }
                            const int id = platform::CommandIdOf(message);
                            if (id == kDetailsList) {
                                shown = ChosenDetailsRecord(box, entries);
                                show(box, shown);
                                return;
                            }
                            // Calling an empty std::function throws, so the handler is tested
                            // first.
                            if (!RunReportButton(box, id, report) && otherButton) {
                                otherButton(box, id);
                            }
                        });
}
