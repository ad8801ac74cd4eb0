// How Tests have gone at one ground, as 78-column text.
#include "reports/text/ground_details_text.h"

#include "data/state.h"
#include "data/text_field.h"
#include "reports/formatted.h"
#include "reports/result_shares.h"
#include "reports/text/line_output.h"

const GroundStructure* ReportedGround(std::uint16_t ground) {
    if (GroundTable == nullptr || ground >= std::uint16_t(TableCounts.grounds)) {
        return nullptr;
    }
    return &GroundTable[ground];
}

void WriteGroundResultLines(const GroundStructure& ground, int labelColumn, int countEnd,
                            int shareEnd) {
    const ResultsBlock& results = ground.results;
    const struct {
        const char* label;
        std::uint16_t count;
    } rows[] = {{"Played", results.played},
                {"Home Wins", results.won},
                {"Home Loses", results.lost},
                {"Draws", results.drawn},
                {"Ties", results.tied}};
    for (const auto& row : rows) {
        ClearLineBuffer();
        PutTextAt(row.label, labelColumn);
        PutTextRightAligned(Formatted("%d", int(std::int16_t(row.count))), countEnd);
        if (&row != &rows[0]) {
            PutTextRightAligned(ShareOfPlayed(row.count, results.played, 2), shareEnd);
        }
        FlushLine(true);
    }
}

void WriteGroundDetailsText(std::uint16_t index) {
    const GroundStructure* ground = ReportedGround(index);
    if (ground == nullptr) {
        return;
    }
    WriteCentredLine(TextOfField(ground->name));
    WriteNewLine();
    if (std::int16_t(ground->results.played) <= 0) {
        return;
    }
    WriteGroundResultLines(*ground, 21, 44, 57);
}
