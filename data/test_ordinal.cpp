// The ordinal word of a Test within its series.
#include "data/test_ordinal.h"

const char* FormatTestOrdinal(int testIndex) {
    static constexpr const char* kOrdinals[6] = {"1st", "2nd", "3rd", "4th", "5th", "6th"};
    return testIndex >= 0 && testIndex < 6 ? kOrdinals[testIndex] : "";
}
