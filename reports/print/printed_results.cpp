// The results of a squad or a ground on the printed page.
#include "reports/print/printed_results.h"

#include <cstdint>

#include "reports/formatted.h"
#include "reports/print/print_framework.h"
#include "reports/result_shares.h"

// Walks the counts in the order played, won, lost, drawn, tied, which the caller's labels must
// follow, and puts row n at y + n * step. The played row has no share, being the base for the
// other four. With y 100 and step 20 it returns 180, the top of the tied row, not the space below
// it.
int PrintResultRows(const ResultsBlock& results, const char* const (&labels)[5], int decimals,
                    int labelColumn, int countColumn, int shareColumn, int y, int step) {
    const std::uint16_t counts[] = {results.played, results.won, results.lost, results.drawn,
                                    results.tied};
    int rowY = y;
    for (int row = 0; row < 5; ++row) {
        rowY = y + row * step;
        PrintTextAtColumn(labelColumn, rowY, labels[row], PrintBoldFont);
        PrintTextAtColumn(countColumn, rowY, Formatted("%d", int(std::int16_t(counts[row]))),
                          PrintBodyFont, platform::TextAlignment::Right);
        if (row > 0) {
            PrintTextAtColumn(shareColumn, rowY,
                              ShareOfPlayed(counts[row], results.played, decimals), PrintBodyFont,
                              platform::TextAlignment::Right);
        }
    }
    return rowY;
}
