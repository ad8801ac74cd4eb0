// The details of one squad as 78-column text.
#include "reports/text/squad_details_text.h"

#include "competition/averages_source.h"
#include "data/text_field.h"
#include "reports/formatted.h"
#include "reports/result_shares.h"
#include "reports/text/averages_text.h"
#include "reports/text/line_output.h"
#include "reports/text/ratings_text.h"

void WriteSquadResultLines(const SquadStructure& squad, int labelColumn, int countEnd,
                           int shareEnd) {
    const ResultsBlock& results = squad.results;
    const struct {
        const char* label;
        std::uint16_t count;
    } rows[] = {{"Played", results.played},
                {"Won", results.won},
                {"Lost", results.lost},
                {"Drawn", results.drawn},
                {"Tied", results.tied}};
    for (const auto& row : rows) {
        ClearLineBuffer();
        PutTextAt(row.label, labelColumn);
        PutTextRightAligned(Formatted("%d", int(std::int16_t(row.count))), countEnd);
        if (&row != &rows[0]) {
            PutTextRightAligned(ShareOfPlayed(row.count, results.played, 1), shareEnd);
        }
        FlushLine(true);
    }
}

bool PlaysInLeague(std::uint16_t squad) {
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
