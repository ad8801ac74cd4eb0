// The table of the program's dialog templates.
#include "resources/dialog_templates.h"

#include <array>

namespace resources {

namespace {
// Gathers the dialog templates into one table and finds them by name. The table holds only
// addresses, so it does not depend on the templates being initialised before it. DialogTemplates
// hands out this table as a view, while FindDialogTemplate searches it and then kRecordListBoxes,
// which is kept apart as an array of whole templates. The array's size is deduced from the
// entries, so a new box needs just its line here; the search does not rely on their alphabetical
// order.
const std::array kTemplates = {&kAboutBox,
                               &kBattingAveragesBox,
                               &kBattingFactorBox,
                               &kBowlingAveragesBox,
                               &kBowlingFactorBox,
                               &kChooseTossBox,
                               &kConditionsBox,
                               &kConfigMailBox,
                               &kCurrentRatingsBox,
                               &kEditGroundBox,
                               &kEditPlayerBox,
                               &kEditSquadBox,
                               &kEditSquadLargeBox,
                               &kExportDatabaseBox,
                               &kGetGroundBox,
                               &kGetPlayerBox,
                               &kGetSquadBox,
                               &kGroundBox,
                               &kGroundDatabaseBox,
                               &kHighestRatingsBox,
                               &kImportDatabaseBox,
                               &kLeagueFixturesBox,
                               &kLeagueResultsBox,
                               &kLeagueSummaryBox,
                               &kLeagueTableBox,
                               &kNewBatsmanBox,
                               &kNewBowlerBox,
                               &kNewLeagueBox,
                               &kNewMailBox,
                               &kNewSeriesBox,
                               &kNewTestBox,
                               &kOneOffTestBox,
                               &kOptionsAggressionBox,
                               &kOptionsDisplayBox,
                               &kOptionsGameBox,
                               &kOptionsMatchBox,
                               &kOptionsOutputBox,
                               &kPlayerBox,
                               &kPlayerDatabaseBox,
                               &kPrintStop,
                               &kRatingAveragesBox,
                               &kResetDatabaseBox,
                               &kScoreboardBox,
                               &kSelectLeagueTeamBox,
                               &kSelectTeamBox,
                               &kSeriesSummaryBox,
                               &kSquadBox,
                               &kSquadDatabaseBox,
                               &kSquadPointAdjustBox,
                               &kTeamFactorBox,
                               &kTestRatingBox,
                               &kTestSettingsBox,
                               &kTossSettingsBox,
                               &kWonTossBox};
}

// The view stays valid for as long as the program runs, because kTemplates has static storage. It
// leaves out the record list boxes, so code that must visit those as well has to go through
// kRecordListBoxes too.
std::span<const platform::DialogTemplate* const> DialogTemplates() {
    return kTemplates;
}

// The names are compared one by one and must match in full. A name present in both tables yields
// the entry of kTemplates, as that is searched first. An unknown name gives null, which callers
// have to check for.
const platform::DialogTemplate* FindDialogTemplate(std::string_view name) {
    for (const platform::DialogTemplate* dialog : kTemplates) {
        if (dialog->name == name) {
            return dialog;
        }
    }
    // The loop variable must stay a reference: its address is returned, and the address of a copy
    // would dangle once the loop moved on.
    for (const platform::DialogTemplate& dialog : kRecordListBoxes) {
        if (dialog.name == name) {
            return &dialog;
        }
    }
    return nullptr;
}

} // namespace resources
