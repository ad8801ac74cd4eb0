// Whether the current series has a Test still to be decided, and whether one is being played.
#include "shell/live_test.h"

#include <algorithm>

#include "data/none.h"
#include "data/state.h"

bool IsSeriesUnfinished() {
    const int tests = std::min<int>(CurrentSeries.testCount, kMaxSeriesTests);
    return tests > 0 && IsNone16(CurrentSeries.tests[tests - 1].winner);
}

bool IsLiveTest() {
    return IsSeriesUnfinished() && Current.timeOfDay >= 800;
}
