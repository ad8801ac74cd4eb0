// The weather stoppage: bad light or rain that halts play, and the time and overs it costs.
#include "engine/weather_stoppage.h"

#include <cstdint>

#include "data/state.h"

namespace {

constexpr int kRecordedStoppageDays = 5;
constexpr int kFreeStoppageSteps = 15; // the day's first hour lost costs no overs

// The day's stoppage steps after this one; the Test record counts days 1-5, the engine the later
// days, and both saturate.
int CountDayStep() {
    const int day = Current.day;
    if (day >= 1 && day <= kRecordedStoppageDays) {
        const int steps = CurrentTest->dayStoppages[day - 1];
        if (steps < 255) {
            CurrentTest->dayStoppages[day - 1] = std::uint8_t(steps + 1);
        }
        return steps + 1;
    }
    EnginePlayState& engine = Current.progress.engine;
    if (engine.lateStoppageDay != day) {
        engine.lateStoppageDay = std::uint16_t(day);
        engine.lateStoppageSteps = 0;
    }
    if (engine.lateStoppageSteps < 65535) {
        ++engine.lateStoppageSteps;
    }
    return engine.lateStoppageSteps;
}

} // namespace

void CountStoppageStep(StoppageTally& tally) {
    ++tally.steps;
    tally.minutesLost += 4;
    if (CountDayStep() > kFreeStoppageSteps && Current.minimumOversToday > 0) {
        Current.minimumOversToday = std::uint16_t(Current.minimumOversToday - 1);
        ++tally.oversLost;
    }
}
