// A count of results as a share of the Tests played.
#include "reports/result_shares.h"

#include "reports/formatted.h"
#include "reports/text/line_output.h"

std::string ShareOfPlayed(std::uint16_t count, std::uint16_t played, int decimals) {
    const int signedCount = std::int16_t(count);
    const int signedPlayed = std::int16_t(played);
    // Besides preventing a division by zero, this makes a zero share read the same whatever the
    // number of decimals.
    if (signedCount == 0 || signedPlayed == 0) {
        return "[0%]";
    }
    // The 100.0 keeps the division in floating point: 2 of 7 with no decimals is 28.57, written as
    // "[29%]".
    return Formatted("[%.*f%c]", decimals, signedCount * 100.0 / signedPlayed, '%');
}

void WriteResultLines(const ResultsBlock& results, const char* const (&labels)[5], int decimals,
                      int labelColumn, int countEnd, int shareEnd) {
    // This order must match the labels, with played first, because row 0 is the total and gets no
    // share.
    const std::uint16_t counts[] = {results.played, results.won, results.lost, results.drawn,
                                    results.tied};
    for (int row = 0; row < 5; ++row) {
        ClearLineBuffer();
        PutTextAt(labels[row], labelColumn);
        PutTextRightAligned(Formatted("%d", int(std::int16_t(counts[row]))), countEnd);
        if (row > 0) {
            PutTextRightAligned(ShareOfPlayed(counts[row], results.played, decimals), shareEnd);
        }
        FlushLine(true);
    }
}
