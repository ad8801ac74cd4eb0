// The details of one squad as 78-column text.
#include "reports/text/squad_details_text.h"

#include "competition/averages_source.h"
#include "data/text_field.h"
#include "reports/result_shares.h"
#include "reports/text/averages_text.h"
#include "reports/text/line_output.h"
#include "reports/text/ratings_text.h"

// Builds a squad's report in printing order: name, results, career averages, then league averages
// and one ratings table where they apply. WriteSquadDetailsText looks the squad up first and
// returns before touching the line buffer when there is none. After the results, the later
// sections are handed the index rather than the record.
void WriteSquadResultLines(const SquadStructure& squad, int labelColumn, int countEnd,
                           int shareEnd) {
    static const char* const kLabels[] = {"Played", "Won", "Lost", "Drawn", "Tied"};
    WriteResultLines(squad.results, kLabels, 1, labelColumn, countEnd, shareEnd);
}

bool PlaysInLeague(std::uint16_t squad) {
    // A null from the lookup under kLeagueAverages is what marks a squad as outside the league, so
    // its section is left out.
    return ListedSquad({squad, kLeagueAverages}) != nullptr;
}

void WriteSquadDetailsText(std::uint16_t index, std::uint16_t ratings) {
    const SquadStructure* squad = ReportedSquad(index);
    if (squad == nullptr) {
        return;
    }
    ClearLineBuffer();
    WriteCentredLine(TextOfField(squad->name));
    WriteNewLines(2);
    WriteSquadResultLines(*squad, 28, 40, 49);
    WriteNewLines(2);
    WriteSquadAveragesText(index, kCareerAverages);
    if (PlaysInLeague(index)) {
        WriteSquadAveragesText(index, kLeagueAverages);
    }
    if (ratings == kCurrentRatingsTable) {
        WriteCurrentRatingsText(index);
    } else if (ratings == kHighestRatingsTable) {
        WriteHighestRatingsText(index);
    }
}
