// The Squad Details box: the squads by name, the chosen one's results, and buttons for its
// averages, its ratings and its report.
#include "data/squad_details_box.h"

#include "competition/averages_source.h"
#include "competition/batting_averages_box.h"
#include "competition/bowling_averages_box.h"
#include "competition/rating_averages_box.h"
#include "data/details_box.h"
#include "data/none.h"
#include "data/ratings_boxes.h"
#include "data/squad_picker.h"
#include "platform/controls.h"
#include "reports/html/squad_details_html.h"
#include "reports/mail/mail_launchers.h"
#include "reports/print/squad_details_print.h"
#include "reports/text/ratings_text.h"
#include "reports/text/squad_details_text.h"

namespace {

// Shows the results of a squad chosen from a list and opens its averages, ratings and reports.
// RunSquadBox holds the chosen index in one local variable, which it hands to RunDetailsBox and
// which the report and button callbacks capture by reference. They therefore act on the squad
// chosen when they run, not on the one present when they were made.
constexpr int kBattingButton = 802;
constexpr int kBowlingButton = 803;
constexpr int kPointsButton = 804;
constexpr int kCurrentRatingsButton = 805;
constexpr int kHighestRatingsButton = 807;

void ShowSquadDetails(platform::WindowId box, std::uint16_t index) {
    const auto* record = ReportedSquad(index);
    // Called even without a record; the null pointer then stands for no results.
    ShowResultFields(box, record != nullptr ? &record->results : nullptr);
}

// The career averages, then the league's for a squad of the current league.
void ShowAverages(void (*run)(std::uint16_t, std::uint16_t), std::uint16_t squad) {
    run(squad, kCareerAverages);
    if (PlaysInLeague(squad)) {
        run(squad, kLeagueAverages);
    }
}

// Batting and bowling go through ShowAverages and so may show league figures as well; the points
// button asks for career figures only.
void OpenSquadFigures(platform::WindowId box, int id, std::uint16_t squad) {
    switch (id) {
    case kBattingButton:
        ShowAverages(RunBattingAveragesBox, squad);
        break;
    case kBowlingButton:
        ShowAverages(RunBowlingAveragesBox, squad);
        break;
    case kPointsButton:
        RunRatingAveragesBox(squad, kCareerAverages);
        break;
    case kCurrentRatingsButton:
        RunCurrentRatingsBox(squad);
        break;
    case kHighestRatingsButton:
        RunHighestRatingsBox(squad);
        break;
    default:
        // Leaves at once for an id that is not handled here, so the focus does not move.
        return;
    }
    platform::FocusControl(box, kReportOkButton);
}

} // namespace

void RunSquadBox() {
    const std::vector<PickerEntry> entries = SquadListEntries(0);
    // Stays none until a squad is chosen. The callbacks refer to this variable, so none of them
    // may be kept after the function returns.
    std::uint16_t shown = kNone16;
    const ReportButtons report{"Squad.txt",
                               "Squad.htm",
                               [&shown] { WriteSquadDetailsText(shown, kHighestRatingsTable); },
                               [&shown] { WriteSquadDetailsHtml(shown, kHighestRatingsTable); },
                               [&shown] { PrintSquadDetails(shown, kHighestRatingsTable); },
                               [&shown] {
                                   // Nothing is mailed while no squad is chosen.
                                   if (!IsNone16(shown)) {
                                       MailSquadDetails(shown, kHighestRatingsTable);
                                   }
                               }};
    RunDetailsBox("SquadBox", entries, ShowSquadDetails, shown, report,
                  [&shown](platform::WindowId box, int id) {
                      // Keeps none from reaching the averages and ratings boxes as if it were a
                      // squad index.
                      if (!IsNone16(shown)) {
                          OpenSquadFigures(box, id, shown);
                      }
                  });
}
