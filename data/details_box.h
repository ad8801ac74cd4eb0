// What the squad, player and ground details boxes share: a drop-down list of records by name,
// the record shown, and Print, File, Mail and HTML buttons for its report.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "data/record_picker.h"
#include "data/stats_records.h"
#include "platform/types.h"
#include "reports/report_buttons.h"

inline constexpr int kDetailsList = 200;

// The Tests played as "%d" in 201 and the wins, losses, draws and ties in 202-205 with their
// shares in 206-209; all empty without results.
void ShowResultFields(platform::WindowId box, const ResultsBlock* results);

using ShowDetails = void (*)(platform::WindowId box, std::uint16_t record);
using DetailsButton = std::function<void(platform::WindowId box, int id)>;

// Runs the box of the template over the main window: its list holds the entries, the first
// chosen as it opens; the record chosen is shown and kept in shown (65535 for none); Print prints
// the report, File and HTML save it through the Save As dialog and Mail mails it, each with the
// focus back on OK; OK and a close end it. Any other button goes to the handler.
void RunDetailsBox(std::string_view templateName, const std::vector<PickerEntry>& entries,
                   ShowDetails show, std::uint16_t& shown, const ReportButtons& report,
                   const DetailsButton& otherButton = {});
