// The weather of the Test in play: each day's draw and the change after every over; and the
// outfield's change overnight.
#include "engine/weather.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "data/state.h"
#include "engine/clock_time.h"
#include "engine/random_generator.h"
#include "engine/replay_log.h"
#include "engine/replay_values.h"
#include "engine/state.h"
#include "engine/test_access.h"

namespace {

// Keeps the weather as one number, five times its class plus a grade of 0 to 4, and moves it day
// by day and over by over. The ground's weights steer the draws, and the outfield dries or soaks
// by the weather in force. In play each weather result goes into the state and the replay log
// together; in a replay it is read back instead of drawn. Both ways must therefore pass the same
// points in the same order.
constexpr int kOvercast = 5;
constexpr int kVeryOvercast = 6;
constexpr int kBadLight = 7;
constexpr int kRain = 8;

// The weather of a Test without a ground: every weight 0.
constexpr WeatherWeights kNoGroundWeather{};

const WeatherWeights& WeatherOf(const GroundStructure* ground) {
    return ground != nullptr ? ground->weather : kNoGroundWeather;
}

// The weights of the nine classes, from very sunny to rain.
constexpr std::uint8_t WeatherWeights::*kClassWeights[9] = {
    &WeatherWeights::verySunny,    &WeatherWeights::sunny,    &WeatherWeights::fine,
    &WeatherWeights::partlyCloudy, &WeatherWeights::cloudy,   &WeatherWeights::overcast,
    &WeatherWeights::veryOvercast, &WeatherWeights::badLight, &WeatherWeights::rain};

int ClassWeight(const WeatherWeights& w, int weatherClass) {
    // The class indexes the table unchecked, so callers must keep it within 0 to 8.
    return w.*kClassWeights[weatherClass];
}

std::array<int, 9> ClassWeights(const WeatherWeights& w) {
    std::array<int, 9> weights{};
    for (int weatherClass = 0; weatherClass < 9; ++weatherClass) {
        weights[std::size_t(weatherClass)] = ClassWeight(w, weatherClass);
    }
    return weights;
}

bool WeatherMayStopPlay() {
    return CurrentSeries.weatherInterrupts != 0;
}

void RecordWeather(int weather) {
    Current.weather = std::uint16_t(weather);
    AppendReplayByte(CurrentTest->replayLog, unsigned(weather));
}

// Takes the place of RecordWeather in a replay: one read for each recorded byte, or later reads of
// the log would be out of step.
void ReadRecordedWeather() {
    Current.weather = std::uint16_t(ReadCheckedReplayByte(kHighestWeather, Current.weather));
}

void DryOrSoakOutfield(int weatherClass) {
    int outfield = Current.outfield;
    if (weatherClass < kBadLight) {
        // Class 0 dries the outfield by 5 and class 4 by 1; class 5 leaves it alone and class 6
        // wets it by 1. Bad light matches neither branch and changes nothing.
        outfield -= 5 - weatherClass;
    } else if (weatherClass == kRain) {
        outfield += 10;
    }
    // The clamp comes before the unsigned cast: an outfield of 3 dried by 5 must become 0, not
    // wrap round to a huge value.
    Current.outfield = std::uint16_t(std::clamp(outfield, 0, 499));
}

// One class worse from very overcast: bad light or rain, rain less likely before tea.
int WorsenVeryOvercast(int weather) {
    if (!WeatherMayStopPlay()) {
        return weather;
    }
    const int odds = Current.timeOfDay > SessionTimes.tea ? 5 : 10;
    // A zero gives bad light and anything else rain, so 32 becomes 37 or 42. The wider range up to
    // tea makes the zero rarer than it is after tea.
    return Draw(odds) == 0 ? weather + 5 : weather + 10;
}

int ChangedWeather(const WeatherWeights& ground, int weather) {
    const int weatherClass = weather / 5;
    // The higher the ground's changeability, the fewer draws exceed it and leave the weather as it
    // was.
    if (Draw(15) > ground.changeability) {
        return weather;
    }
    int lower = 0;
    int same = 0;
    int higher = 0;
    if (weatherClass == 0) {
        same = ground.verySunny;
        higher = ground.sunny;
    } else if (weatherClass == kVeryOvercast) {
        lower = ground.overcast;
        same = ground.veryOvercast;
        // The step up is weighed by rain alone; WorsenVeryOvercast then decides between bad light
        // and rain.
        higher = ground.rain;
    } else if (weatherClass == kBadLight) {
        lower = ground.veryOvercast;
        same = ground.badLight;
    } else {
        // Rain must not reach this branch, as class 8 + 1 would index past the table;
        // UpdateWeatherAndOutfield deals with rain before calling.
        lower = ClassWeight(ground, weatherClass - 1);
        same = ClassWeight(ground, weatherClass);
        higher = ClassWeight(ground, weatherClass + 1);
    }
    // With weights 2, 5 and 3, a draw of 0 or 1 goes down, 2 to 6 stays and 7 or more goes up. A
    // step of 5 changes the class and keeps the grade: 17 becomes 12 or 22.
    const int r = Draw(lower + same + higher);
    if (r < lower) {
        return weather - 5;
    }
    if (r < lower + same) {
        return weather;
    }
    return weatherClass == kVeryOvercast ? WorsenVeryOvercast(weather) : weather + 5;
}

} // namespace

void DrawDailyWeather() {
    if (IsReplay()) {
        ReadRecordedWeather();
        return;
    }
    const std::array<int, 9> w = ClassWeights(WeatherOf(TestGround()));
    const bool mayStop = WeatherMayStopPlay();
    // The walk's weights for the classes 0 to 6; the rest of the total gives class 7.
    const int walk[7] = {w[0], w[1], w[2], w[3], w[5], w[6], w[7]};
    int total = w[0] + w[1] + w[2] + w[3] + w[5] + w[6];
    if (mayStop) {
        total += w[7] + w[8];
    }
    const int grade = Draw(5);
    int r = Draw(total);
    int weatherClass = 0;
    while (weatherClass < kBadLight && r >= walk[weatherClass]) {
        // Holds the walk at class 5 when weather may not interrupt play, so even weights of zero
        // cannot carry it into bad light.
        if (weatherClass == kOvercast && !mayStop) {
            break;
        }
        r -= walk[weatherClass];
        ++weatherClass;
    }
    RecordWeather(grade + 5 * weatherClass);
}

void UpdateWeatherAndOutfield() {
    const int weather = std::min<int>(Current.weather, kHighestWeather);
    const int weatherClass = weather / 5;
    // The outfield follows from the weather before this step and needs no draw, so a replay works
    // it out again here instead of reading it.
    DryOrSoakOutfield(weatherClass);
    if (IsReplay()) {
        ReadRecordedWeather();
        return;
    }
    const GroundStructure* testGround = TestGround();
    const int sunset = testGround != nullptr ? testGround->sunset : 0;
    // The carried limit is never below the plain one, so it is worked out only when the time is
    // past the plain one.
    const int lightLimit = sunset - weather + 15;
    // Worse weather brings the limit forward: weather 0 puts it 15 above sunset, weather 30 puts
    // it 15 below. This test comes before the one for rain, so past the limit rain turns to bad
    // light too, 42 becoming 37.
    if (Current.timeOfDay > lightLimit && Current.timeOfDay > CarryClock(lightLimit)) {
        RecordWeather(weather % 5 + kBadLightWeather);
        return;
    }
    const WeatherWeights& ground = WeatherOf(testGround);
    if (weatherClass == kRain) {
        // A greater shower length makes stopping rarer. Rain that stops drops one class to bad
        // light, so play is still held up until a later step.
        const bool stops = Draw(25) > ground.showerLength + 12;
        RecordWeather(stops ? weather - 5 : weather);
        return;
    }
    RecordWeather(ChangedWeather(ground, weather));
}

void ChangeOutfieldOvernight(int less) {
    TestNightOutfields& kept = CurrentTest->nightOutfields;
    // Day 2 uses slot 0, the night after day 1. Day 1 gives -1 and is kept out by the range test
    // below.
    const int night = Current.day - 2;
    const bool keeps =
        std::memcmp(kept.marker, "OUTF", 4) == 0 && night >= 0 && night < kKeptNightOutfields;
    if (IsReplay() && keeps) {
        const int outfield = kept.outfield[night];
        // A kept value above the limit raises the replay fault and is capped; the "or" preserves a
        // fault raised earlier.
        ReplayFault = ReplayFault || outfield > kHighestOutfield;
        Current.outfield = std::uint16_t(std::min(outfield, kHighestOutfield));
        return;
    }
    int outfield = Current.outfield + Draw(151);
    outfield -= less;
    Current.outfield = std::uint16_t(std::clamp(outfield, 0, kHighestOutfield));
    if (!IsReplay() && keeps) {
        // Stored after the clamp, so the value passes the replay's range check.
        kept.outfield[night] = Current.outfield;
    }
}

void StartKeepingNightOutfields(TestStructure& test) {
    std::memcpy(test.nightOutfields.marker, "OUTF", 4);
    std::fill(std::begin(test.nightOutfields.outfield), std::end(test.nightOutfields.outfield),
              std::uint16_t(0));
}
