// The day's weather and its change after an over, live and in a replay.
#include <gtest/gtest.h>

#include <vector>

#include "data/state.h"
#include "engine/random_generator.h"
#include "engine/replay_log.h"
#include "engine/state.h"
#include "engine/weather.h"
#include "tests/engine/match_fixture.h"

namespace {

// Draws the day's weather and changes it after overs, with scripted or seeded random values, and
// checks the weather, the outfield, the log and the draws used. A weather value is its class times
// 5 plus a grade from 0 to 4, so 38 is class 7, grade 3. Live play records one byte for each day
// and each over; with a replayed side the same calls take the weather from the log and draw
// nothing.
class Weather : public ::testing::Test {
  protected:
    void SetUp() override { SetUpMatch(); }

    // Takes nine weights in the order of the classes, each from 0 to 255 as it is stored in one
    // byte.
    static void SetWeights(std::vector<int> weights) {
        WeatherWeights& w = GroundTable[0].weather;
        std::uint8_t* fields[9] = {&w.verySunny,    &w.sunny,    &w.fine,
                                   &w.partlyCloudy, &w.cloudy,   &w.overcast,
                                   &w.veryOvercast, &w.badLight, &w.rain};
        for (int i = 0; i < 9; ++i) {
            *fields[i] = std::uint8_t(weights[std::size_t(i)]);
        }
    }

    // The share of each class among many days.
    static std::vector<double> DailyShares(int days) {
        std::vector<double> shares(9, 0.0);
        // The fixed seed makes the shares the same on every run. The log is emptied each day so
        // that thousands of days do not pile up in it.
        SeedRandom(5);
        for (int i = 0; i < days; ++i) {
            ClearReplayLog(CurrentTest->replayLog);
            DrawDailyWeather();
            // A day may begin at worst in class 7, whose highest value is 7 x 5 + 4 = 39.
            EXPECT_LE(Current.weather, 39);
            shares[Current.weather / 5] += 1.0 / days;
        }
        return shares;
    }

    // While recording, the cursor stands behind the last byte written; -1 means that nothing has
    // been recorded.
    static int LastRecordedByte() {
        const ReplayLog& log = CurrentTest->replayLog;
        return log.cursor == 0 ? -1 : log.data[log.cursor - 1];
    }
};

TEST_F(Weather, EachDaysClassFollowsTheGroundsWeightsWithoutTheCloudyWeight) {
    // Left out of the total, the cloudy weight of 12 leaves 36, so class 0 should come up on about
    // 1000 of the 36000 days.
    SetWeights({1, 2, 3, 4, 12, 5, 6, 7, 8});
    const std::vector<double> shares = DailyShares(36000);
    // The weights of classes 0-3, then overcast, very overcast, bad light and rain choose the
    // classes 0 to 7; nothing begins in rain.
    const double expected[9] = {1, 2, 3, 4, 5, 6, 7, 8, 0};
    for (int c = 0; c < 9; ++c) {
        EXPECT_NEAR(shares[std::size_t(c)], expected[c] / 36, 0.01) << c;
    }
}

TEST_F(Weather, WithoutRainAndBadLightADayIsAtWorstOvercast) {
    CurrentSeries.weatherInterrupts = 0;
    SetWeights({1, 2, 3, 4, 12, 5, 6, 7, 8});
    // Bad light and rain drop out as well, which leaves a total of 21 and the classes 0 to 5.
    const std::vector<double> shares = DailyShares(21000);
    const double expected[9] = {1, 2, 3, 4, 5, 6, 0, 0, 0};
    for (int c = 0; c < 9; ++c) {
        EXPECT_NEAR(shares[std::size_t(c)], expected[c] / 21, 0.01) << c;
    }
}

TEST_F(Weather, ADayIsRecordedAndAGroundWithoutWeightsPassesEveryClass) {
    SetWeights({0, 0, 0, 0, 0, 0, 0, 0, 0});
    // With a total of 0 no class is drawn and the search runs through to class 7, so the 3 is the
    // grade: 7 x 5 + 3 = 38. Without interruptions it ends at class 5, and a grade of 1 gives 26.
    ScriptRandomValues({3, 7});
    DrawDailyWeather();
    EXPECT_EQ(Current.weather, 38); // bad light, grade 3
    EXPECT_EQ(LastRecordedByte(), 38);
    EXPECT_EQ(Draw(10), 7); // the empty total drew nothing
    CurrentSeries.weatherInterrupts = 0;
    ScriptRandomValues({1});
    DrawDailyWeather();
    EXPECT_EQ(Current.weather, 26);
    EXPECT_EQ(CurrentTest->replayLog.length, 2);
}

TEST_F(Weather, AReplayReadsTheDayBackAndStopsAtABadOrMissingValue) {
    CurrentSeries.sideControl[0] = kReplayedSide;
    CurrentSeries.sideControl[1] = kReplayedSide;
    ReplayLog& log = CurrentTest->replayLog;
    log.data[0] = 27;
    // Nine classes of five grades end at 44, so 45 is the first bad value.
    log.data[1] = 45;
    log.length = 2;
    ScriptRandomValues({0});
    DrawDailyWeather();
    EXPECT_EQ(Current.weather, 27);
    EXPECT_FALSE(ReplayFault);
    DrawDailyWeather();
    // The bad byte changes neither the weather nor the cursor, which stays in front of it.
    EXPECT_EQ(Current.weather, 27);
    EXPECT_TRUE(ReplayFault);
    EXPECT_EQ(log.cursor, 1);
    ReplayFault = false;
    // The cursor now stands at the log's length, so there is no byte left to read.
    log.cursor = 2;
    DrawDailyWeather();
    EXPECT_TRUE(ReplayFault);
    EXPECT_EQ(Draw(10), 0); // nothing was drawn
}

TEST_F(Weather, TheChangeAfterAnOverFollowsTheLightTheRainAndTheNeighbouringClasses) {
    struct Case {
        const char* name;
        int weather;
        int time;
        bool allowed;
        int showerLength;
        std::vector<std::uint32_t> draws;
        int expected;
    };
    // A change keeps the grade: 22 becomes 37 and 41 becomes 36. With changeability 6 a first draw
    // of 6 changes the weather and 7 does not. From class 2 the next draw is parted by the weights
    // 2, 3 and 5 of classes 1 to 3: 1 gives the better class, 2 the same, and 5, being 2 + 3, the
    // worse. Past the light limit nothing is drawn.
    const std::vector<Case> cases = {
        {"light limit of 2035 not yet passed", 20, 2035, true, 6, {13}, 20},
        {"bad light after the light limit", 22, 2034, true, 6, {}, 37},
        {"rain turns to bad light after the light limit", 43, 2100, true, 6, {}, 38},
        {"rain that stops", 41, 1200, true, 11, {24}, 36},
        {"rain that goes on", 41, 1200, true, 11, {23}, 41},
        {"rain that never stops by itself", 41, 1200, true, 12, {24}, 41},
        {"a settled day", 12, 1200, true, 6, {7}, 12},
        {"one class better", 12, 1200, true, 6, {6, 1}, 7},
        {"the same class", 12, 1200, true, 6, {6, 2}, 12},
        {"one class worse", 12, 1200, true, 6, {6, 5}, 17},
        {"very overcast to bad light", 31, 1200, true, 6, {0, 2, 0}, 36},
        {"very overcast to rain", 31, 1200, true, 6, {0, 2, 3}, 41},
        {"after tea rain is likelier", 31, 1600, true, 6, {0, 2, 4}, 41},
        {"after tea bad light", 31, 1600, true, 6, {0, 2, 5}, 36},
        {"very overcast never worsens without rain", 31, 1200, false, 6, {0, 2}, 31},
        {"bad light improves", 36, 1200, true, 6, {0, 0}, 31},
    };
    // Class weights: 1 and 3 for the neighbours of class 2, 1 for each of the others.
    SetWeights({1, 2, 3, 5, 1, 1, 1, 1, 1});
    GroundTable[0].weather.changeability = 6;
    GroundTable[0].sunset = 2000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearReplayLog(CurrentTest->replayLog);
        CurrentSeries.weatherInterrupts = c.allowed;
        GroundTable[0].weather.showerLength = std::uint8_t(c.showerLength);
        Current.weather = std::uint16_t(c.weather);
        Current.timeOfDay = std::uint16_t(c.time);
        ScriptRandomValues(c.draws);
        UpdateWeatherAndOutfield();
        EXPECT_EQ(Current.weather, c.expected);
        // An over is recorded even when its weather stays the same, so that a replay finds one
        // byte for each.
        EXPECT_EQ(CurrentTest->replayLog.length, 1);
        EXPECT_EQ(LastRecordedByte(), c.expected);
        // Exactly the scripted draws were used, so a step that drew too often or too seldom shows
        // even when the weather is right.
        EXPECT_EQ(Random.nextScripted, c.draws.size());
    }
}

TEST_F(Weather, AReplayReadsBackTheWeatherOfEveryDayAndOverAsItWasPlayed) {
    GroundTable[0].weather.changeability = 12;
    SeedRandom(11);
    std::vector<int> played;
    for (int day = 0; day < 3; ++day) {
        Current.timeOfDay = 1100;
        DrawDailyWeather();
        played.push_back(Current.weather);
        for (int over = 0; over < 60; ++over) {
            // Ten minutes an over, carried at the hour: over 7 gives 1100 + 10 + 100 = 1210, and
            // over 59 gives 2050.
            Current.timeOfDay = std::uint16_t(1100 + over * 10 % 60 + over / 6 * 100);
            UpdateWeatherAndOutfield();
            played.push_back(Current.weather);
        }
    }
    // Three days of one daily draw and 60 overs make 183 bytes.
    EXPECT_EQ(CurrentTest->replayLog.length, played.size());
    CurrentSeries.sideControl[0] = kReplayedSide;
    CurrentSeries.sideControl[1] = kReplayedSide;
    CurrentTest->replayLog.cursor = 0;
    ScriptRandomValues({});
    const std::uint64_t generator = Random.state;
    std::vector<int> replayed;
    for (int day = 0; day < 3; ++day) {
        DrawDailyWeather();
        replayed.push_back(Current.weather);
        for (int over = 0; over < 60; ++over) {
            // The clock is not set in this pass and stays at 2050, so the weather can match only
            // by coming from the log.
            UpdateWeatherAndOutfield();
            replayed.push_back(Current.weather);
        }
    }
    EXPECT_EQ(replayed, played);
    EXPECT_EQ(Random.state, generator);
    EXPECT_FALSE(ReplayFault);
}

TEST_F(Weather, SunshineDriesTheOutfieldAndRainSoaksIt) {
    struct Case {
        int weather;
        int outfield;
        int expected;
    };
    // The outfield is held between 0 and 499: 3 in sunshine ends at 0 instead of below it, and 495
    // in rain at 499.
    const Case cases[] = {{0, 100, 95},   {14, 100, 97}, {30, 100, 101}, {36, 100, 100},
                          {42, 100, 110}, {2, 3, 0},     {40, 495, 499}};
    CurrentSeries.sideControl[0] = kReplayedSide; // the outfield changes in a replay too
    for (const Case& c : cases) {
        ClearReplayLog(CurrentTest->replayLog);
        // The log gives back the weather already set, so the outfield is all that changes. One
        // replayed side is enough for the log to be read.
        CurrentTest->replayLog.data[0] = std::uint8_t(c.weather);
        CurrentTest->replayLog.length = 1;
        Current.weather = std::uint16_t(c.weather);
        Current.outfield = std::uint16_t(c.outfield);
        UpdateWeatherAndOutfield();
        EXPECT_EQ(Current.outfield, c.expected) << c.weather;
        EXPECT_EQ(Current.weather, c.weather);
        EXPECT_EQ(CurrentTest->replayLog.cursor, 1);
    }
    EXPECT_EQ(Random.nextScripted, 0u);
}

} // namespace
