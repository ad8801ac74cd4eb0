// The dialog templates of the program, found by name.
#pragma once

#include <span>
#include <string_view>

#include "platform/dialog_template.h"

namespace resources {

// Null when there is no template of that name.
const platform::DialogTemplate* FindDialogTemplate(std::string_view name);

// Every template but those of the record lists, which kRecordListBoxes holds.
std::span<const platform::DialogTemplate* const> DialogTemplates();

// A const at namespace scope has internal linkage in C++ unless an earlier declaration makes it
// extern. A file that defines one of these templates must therefore include this header first, or
// its definition stays private to that file and users of the name fail to link. The names are in
// alphabetical order.
extern const platform::DialogTemplate kAboutBox;
extern const platform::DialogTemplate kBattingAveragesBox;
extern const platform::DialogTemplate kBattingFactorBox;
extern const platform::DialogTemplate kBowlingAveragesBox;
extern const platform::DialogTemplate kBowlingFactorBox;
extern const platform::DialogTemplate kChooseTossBox;
extern const platform::DialogTemplate kConditionsBox;
// Its edit fields have ids 200 to 202, which kNewMailBox also uses for other controls, so an id
// means something only together with its box.
extern const platform::DialogTemplate kConfigMailBox;
extern const platform::DialogTemplate kCurrentRatingsBox;
extern const platform::DialogTemplate kEditGroundBox;
extern const platform::DialogTemplate kEditPlayerBox;
extern const platform::DialogTemplate kEditSquadBox;
extern const platform::DialogTemplate kEditSquadLargeBox;
extern const platform::DialogTemplate kExportDatabaseBox;
extern const platform::DialogTemplate kGetGroundBox;
extern const platform::DialogTemplate kGetPlayerBox;
extern const platform::DialogTemplate kGetSquadBox;
extern const platform::DialogTemplate kGroundBox;
extern const platform::DialogTemplate kGroundDatabaseBox;
extern const platform::DialogTemplate kHighestRatingsBox;
extern const platform::DialogTemplate kImportDatabaseBox;
// Pairing k has the home squad in 100 + k and the away squad in 200 + k; both start empty and need
// their text at run time.
extern const platform::DialogTemplate kLeagueFixturesBox;
// The cell of a home and an away squad has id 400 + 10 * home + away, so home 3 against away 7 is
// 437. That works for at most ten squads: an away index of 10 would give the id of the next row's
// first cell.
extern const platform::DialogTemplate kLeagueResultsBox;
// Squad ids follow kLeagueFixturesBox, and the View button of pairing k is 400 + k, so 402 opens
// the third pairing.
extern const platform::DialogTemplate kLeagueSummaryBox;
extern const platform::DialogTemplate kLeagueTableBox;
extern const platform::DialogTemplate kNewBatsmanBox;
extern const platform::DialogTemplate kNewBowlerBox;
// Radio buttons come in pairs here, two ids to a row, while the other controls of a row step by
// one.
extern const platform::DialogTemplate kNewLeagueBox;
extern const platform::DialogTemplate kNewMailBox;
extern const platform::DialogTemplate kNewSeriesBox;
extern const platform::DialogTemplate kNewTestBox;
extern const platform::DialogTemplate kOneOffTestBox;
extern const platform::DialogTemplate kOptionsAggressionBox;
extern const platform::DialogTemplate kOptionsDisplayBox;
extern const platform::DialogTemplate kOptionsGameBox;
extern const platform::DialogTemplate kOptionsMatchBox;
extern const platform::DialogTemplate kOptionsOutputBox;
extern const platform::DialogTemplate kPlayerBox;
extern const platform::DialogTemplate kPlayerDatabaseBox;
extern const platform::DialogTemplate kPrintStop;
extern const platform::DialogTemplate kRatingAveragesBox;
extern const platform::DialogTemplate kResetDatabaseBox;
extern const platform::DialogTemplate kScoreboardBox;
extern const platform::DialogTemplate kSelectLeagueTeamBox;
extern const platform::DialogTemplate kSelectTeamBox;
extern const platform::DialogTemplate kSeriesSummaryBox;
extern const platform::DialogTemplate kSquadBox;
extern const platform::DialogTemplate kSquadDatabaseBox;
extern const platform::DialogTemplate kSquadPointAdjustBox;
extern const platform::DialogTemplate kTeamFactorBox;
// OK is its only control, so a change to the figures belongs in the procedure that paints them and
// not in the template.
extern const platform::DialogTemplate kTestRatingBox;
extern const platform::DialogTemplate kTestSettingsBox;
extern const platform::DialogTemplate kTossSettingsBox;
extern const platform::DialogTemplate kWonTossBox;

// The boxes of the record lists, one template each.
extern const std::span<const platform::DialogTemplate> kRecordListBoxes;

} // namespace resources
