// A count of results as a share of the Tests played.
#include "reports/result_shares.h"

#include "reports/formatted.h"

std::string ShareOfPlayed(std::uint16_t count, std::uint16_t played, int decimals) {
    const int signedCount = std::int16_t(count);
    const int signedPlayed = std::int16_t(played);
    if (signedCount == 0 || signedPlayed == 0) {
        return "[0%]";
    }
    return Formatted("[%.*f%c]", decimals, signedCount * 100.0 / signedPlayed, '%');
}
