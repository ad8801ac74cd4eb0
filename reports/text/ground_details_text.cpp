// How Tests have gone at one ground, as 78-column text.
#include "reports/text/ground_details_text.h"

#include "data/state.h"
#include "data/text_field.h"
#include "reports/result_shares.h"
#include "reports/text/line_output.h"

// Finds a ground by its table index and writes its name with the results of the Tests played
// there. The lookup gives null for a bad index, and the text writer then writes nothing.
const GroundStructure* ReportedGround(std::uint16_t ground) {
    if (GroundTable == nullptr || ground >= std::uint16_t(TableCounts.grounds)) {
        return nullptr;
    }
    return &GroundTable[ground];
}

void WriteGroundResultLines(const GroundStructure& ground, int labelColumn, int countEnd,
                            int shareEnd) {
    static const char* const kLabels[] = {"Played", "Home Wins", "Home Loses", "Draws", "Ties"};
    WriteResultLines(ground.results, kLabels, 2, labelColumn, countEnd, shareEnd);
}

void WriteGroundDetailsText(std::uint16_t index) {
    const GroundStructure* ground = ReportedGround(index);
    if (ground == nullptr) {
        return;
    }
    WriteCentredLine(TextOfField(ground->name));
    WriteNewLine();
    // The count is read as signed, so a stored value of 32768 or more counts as none. The name has
    // already been written by then and stands alone.
    if (std::int16_t(ground->results.played) <= 0) {
        return;
    }
    WriteGroundResultLines(*ground, 21, 44, 57);
}
