// A weather stoppage played out: its steps, the time and overs it costs, and the close it reaches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/state.h"
#include "engine/match_clock.h"
#include "engine/match_logs.h"
#include "engine/random_generator.h"
#include "engine/state.h"
#include "engine/weather_interruption.h"
#include "tests/engine/match_fixture.h"
#include "tests/engine/open_logs_fixture.h"

namespace {

class WeatherInterruption : public OpenLogs {
  protected:
    void SetUp() override {
        OpenLogs::SetUp();
        Current.bowler = 3;
        Current.day = 1;
        Current.oversToday = 40;
        Current.minimumOversToday = 90;
        Current.timeOfDay = 1400;
        Current.weather = 35; // bad light
    }

    // Draws that keep the weather as it is for n steps (the change is not drawn).
    static std::vector<std::uint32_t> Unchanged(int steps) {
        return std::vector<std::uint32_t>(std::size_t(steps), 14);
    }

    // Draws by which the light improves at the first step and then stays for n more.
    static std::vector<std::uint32_t> ImprovingAtOnce(int steps) {
        std::vector<std::uint32_t> draws = {0, 0};
        const std::vector<std::uint32_t> unchanged = Unchanged(steps);
        draws.insert(draws.end(), unchanged.begin(), unchanged.end());
        return draws;
    }
};

TEST_F(WeatherInterruption, WithoutInterruptionsTheSkyStaysVeryOvercastAndPlayGoesOn) {
    CurrentSeries.weatherInterrupts = 0;
    Current.weather = 37;
    EXPECT_EQ(CheckWeatherInterruption(), 0);
    EXPECT_EQ(Current.weather, 32);
    EXPECT_EQ(Current.timeOfDay, 1400);
}

TEST_F(WeatherInterruption, AShortStoppageStillLastsThreeSteps) {
    ScriptRandomValues(ImprovingAtOnce(2));
    EXPECT_EQ(CheckWeatherInterruption(), 0);
    EXPECT_EQ(Current.timeOfDay, 1412);
    EXPECT_EQ(Current.weather, 30);
    EXPECT_EQ(Current.minimumOversToday, 90);
    EXPECT_EQ(CurrentTest->playStopped, 1);
    const std::string log = BallByBall();
    EXPECT_EQ(log.rfind("** Bad Light stopped play **\n", 0), 0u);
    EXPECT_NE(log.find("\nA total of 12 minutes were lost due to the weather.\n"),
              std::string::npos);
}

TEST_F(WeatherInterruption, TheDaysFirstHourLostCostsNoOversAndEachFurtherStepOne) {
    std::vector<std::uint32_t> draws = Unchanged(15);
    draws.push_back(0); // the sixteenth step improves the light
    draws.push_back(0);
    ScriptRandomValues(draws);
    EXPECT_EQ(CheckWeatherInterruption(), 0);
    EXPECT_EQ(Current.timeOfDay, 1504);
    EXPECT_EQ(Current.minimumOversToday, 89);
    EXPECT_EQ(CurrentTest->dayStoppages[0], 16);
    EXPECT_NE(
        BallByBall().find("\nA total of 64 minutes and 1 over were lost due to the weather.\n"),
        std::string::npos);
}

TEST_F(WeatherInterruption, AStoppageThatReachesTheCloseStartsTheNextDay) {
    Current.timeOfDay = 1750;
    Current.oversToday = 90;
    std::vector<std::uint32_t> draws = Unchanged(3); // 17:54, 17:58 and 18:02
    draws.insert(draws.end(), {0, 0, 10});           // the new day's weather, then its outfield
    ScriptRandomValues(draws);
    EXPECT_EQ(CheckWeatherInterruption(), 0);
    EXPECT_EQ(Current.day, 2);
    EXPECT_EQ(Current.timeOfDay, 1100);
    EXPECT_EQ(Current.oversToday, 0);
    EXPECT_LT(Current.weather, 5);
    const std::string log = BallByBall();
    EXPECT_NE(log.find("** Stumps - End of Day 1 **\n"), std::string::npos);
    EXPECT_NE(log.find("A total of 12 minutes were lost"), std::string::npos);
}

// Tea at 15:55 may be taken in a stoppage from 15:05 on; taken then, it is not taken again in the
// same stoppage nor when an over ends at its time.
TEST_F(WeatherInterruption, TeaTakenEarlyInAStoppageIsTakenOnceThatDay) {
    SessionTimes.tea = 1555;
    Current.timeOfDay = 1505;
    ScriptRandomValues(ImprovingAtOnce(5));
    EXPECT_EQ(CheckWeatherInterruption(), 0);
    EXPECT_EQ(Current.timeOfDay, 1529);
    Current.timeOfDay = 1557;
    bool stopped = false;
    EXPECT_FALSE(CheckSessionBreaks(stopped, 0));
    EXPECT_FALSE(stopped);
    EXPECT_EQ(Current.timeOfDay, 1557);
    const std::string log = BallByBall();
    EXPECT_NE(log.find("** Early Tea - Day 1 **\n"), std::string::npos) << log;
    EXPECT_EQ(log.find("Tea - Day 1"), log.rfind("Tea - Day 1")) << log;
}

// An interval that a stoppage reaches is told in both logs, as early when before its time, and the
// commentary then tells the session that follows.
TEST_F(WeatherInterruption, AnIntervalTakenInAStoppageIsToldInBothLogs) {
    SessionTimes.tea = 1555;
    const struct {
        int start; // the step after it reaches the interval
        const char* interval;
        const char* session;
    } cases[] = {
        {1226, "** Early Lunch - Day 1 **\n", "Day 1: Afternoon session\n"},
        {1256, "** Lunch - Day 1 **\n", "Day 1: Afternoon session\n"},
        {1505, "** Early Tea - Day 1 **\n", "Day 1: Evening session\n"},
        {1551, "** Tea - Day 1 **\n", "Day 1: Evening session\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.interval);
        const std::size_t ballByBallBefore = BallByBall().size();
        const std::size_t commentaryBefore = Commentary().size();
        Current.progress.engine.lunchTakenDay = 0;
        Current.progress.engine.teaTakenDay = 0;
        Current.timeOfDay = std::uint16_t(c.start);
        Current.weather = 35;
        ScriptRandomValues(ImprovingAtOnce(10));
        EXPECT_EQ(CheckWeatherInterruption(), 0);
        const std::string ballByBall = BallByBall().substr(ballByBallBefore);
        const std::string commentary = Commentary().substr(commentaryBefore);
        EXPECT_NE(ballByBall.find(c.interval), std::string::npos) << ballByBall;
        EXPECT_NE(commentary.find(c.interval), std::string::npos) << commentary;
        EXPECT_NE(commentary.find(c.session), std::string::npos) << commentary;
    }
}

// On the last day the stoppage that reaches the close tells the overs lost only when some were.
TEST_F(WeatherInterruption, AStoppageThatReachesTheCloseOfTheLastDayEndsTheTest) {
    const struct {
        const char* name;
        int stepsBefore; // the day's stoppage steps before this one
        const char* lost;
    } cases[] = {
        {"within the day's free hour", 0,
         "\nA total of 12 minutes were lost due to the weather.\n\n"},
        {"after it", 15, "\nA total of 12 minutes and 3 overs were lost due to the weather.\n\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CloseMatchLogFiles();
        SetUp();
        Current.day = 5;
        CurrentTest->lastHourBegun = 1;
        CurrentTest->lastHourEnd = 1800;
        CurrentTest->dayStoppages[4] = std::uint8_t(c.stepsBefore);
        Current.timeOfDay = 1750;
        Current.oversToday = 95;
        ScriptRandomValues(Unchanged(3)); // 17:54, 17:58 and 18:02
        EXPECT_EQ(CheckWeatherInterruption(), 1);
        EXPECT_EQ(CurrentInnings->state, kInningsTestDrawn);
        EXPECT_NE(BallByBall().find(std::string(c.lost) + "** End of Test **\n\n"),
                  std::string::npos)
            << BallByBall();
    }
}

TEST_F(WeatherInterruption, AnInningsNotInPlayIsOver) {
    CurrentInnings->state = kInningsEnded;
    EXPECT_EQ(CheckWeatherInterruption(), 1);
    EXPECT_EQ(BallByBall(), "");
}

} // namespace
