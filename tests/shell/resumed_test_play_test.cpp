// A Test saved with Write Data at a point of its play and read back with Read Data, as after a
// new start of the program, plays on to the same Test as the one that went on uninterrupted
// with the same generator, its logs continuing; the resumed Test replays exactly too.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "data/state.h"
#include "engine/clock_time.h"
#include "engine/match_flow.h"
#include "engine/match_messages.h"
#include "engine/state.h"
#include "engine/weather.h"
#include "platform/message_queue.h"
#include "shell/position_commands.h"
#include "shell/program_state.h"
#include "shell/series_runner.h"
#include "shell/state.h"
#include "tests/engine/starter_series_fixture.h"
#include "tests/support/headless.h"

namespace {

bool Queued(std::uint32_t message) {
    return IsMainWindowMessageQueued(message);
}

int BallsOfInnings() {
    return CurrentInnings != nullptr ? CurrentInnings->balls : 0;
}

// Where play is stopped and saved: checked after every message the chain handles.
struct StopPoint {
    const char* name;
    int tests;           // the series' Tests; the last one is saved and resumed
    int oneOffNumber;    // above 0: a one-off Test carrying this number (1 for "2nd")
    std::uint32_t watch; // game options for a person watching
    bool wet;            // the ground's weather stops play often
    bool (*reached)();
    bool otherOptions = false; // the match options have changed by the time it is resumed
};

const StopPoint kStopPoints[] = {
    {"in the middle of an over", 1, 0, 0, false,
     [] { return Current.legalBalls == 3 && BallsOfInnings() > 60; }},
    {"an over begun before its first ball", 1, 0, 0, false,
     [] {
         return Queued(WM_PLAYBALL) && Current.legalBalls == 0 && DeliveryStepCount == 0 &&
                BallsOfInnings() > 30;
     }},
    {"an over's last ball bowled before its end", 1, 0, 0, false,
     [] { return Queued(WM_ENDOVER) && BallsOfInnings() > 90; }},
    {"between two overs of the second innings", 1, 0, 0, false,
     [] { return Queued(WM_STARTOVER) && Current.inningsIndex == 1 && BallsOfInnings() > 40; }},
    {"an innings over before its end", 1, 0, 0, false, [] { return Queued(WM_ENDINNINGS); }},
    {"between the innings", 1, 0, 0, false,
     [] { return Queued(WM_STARTINNINGS) && Current.inningsIndex == 2; }},
    {"the Test's end to come", 1, 0, 0, false, [] { return Queued(WM_ENDTEST); }},
    {"watched, waiting in an over for the next ball", 1, 0,
     kWatchComputerSeries | kControlBallByBall, false,
     [] { return WaitingForClick == 1 && Current.legalBalls == 2 && BallsOfInnings() > 80; }},
    {"watched, waiting between overs", 1, 0, kWatchComputerSeries, false,
     [] { return WaitingForClick == 1 && BallsOfInnings() > 120; }},
    {"bad light or rain come, the stoppage due at the next over", 1, 0, 0, true,
     [] { return Queued(WM_OVERREADY) && Current.weather >= kBadLightWeather && Current.day > 1; }},
    // A lunch taken at an over's end lasts until 40 minutes after its time; one taken early in a
    // stoppage ends before that.
    {"just after a stoppage that took lunch early", 1, 0, 0, true,
     [] {
         return Current.progress.engine.lunchTakenDay == Current.day && Queued(WM_OVERREADY) &&
                Current.timeOfDay < AddClockMinutes(SessionTimes.lunch, 40);
     }},
    {"in the middle of an over of a one-off 4th Test", 1, 3, 0, false,
     [] { return Current.legalBalls == 4 && BallsOfInnings() > 200; }},
    {"in the middle of an over of a series' 2nd Test", 2, 0, 0, false,
     [] { return Current.legalBalls == 1 && Current.inningsIndex == 1 && BallsOfInnings() > 50; }},
    {"in the middle of an over, resumed with other match options", 1, 0, 0, false,
     [] { return Current.legalBalls == 2 && Current.inningsIndex == 1 && BallsOfInnings() > 30; },
     true},
};

// Match options other than those a Test starts with, as a player may have set since.
void ChangeMatchOptions() {
    Options.testDays = 3;
    Options.oversPerDay = 60;
    Options.followOnRuns = 50;
    Options.wideRuns = 4;
    Options.noBallRuns = 3;
}

void PrintTo(const StopPoint& point, std::ostream* out) {
    *out << point.name;
}

// What the end of a Test leaves: the Test, the series, the state of play, the players' figures
// and both logs.
struct Outcome {
    std::unique_ptr<SeriesStructure> series;
    CurrentStructure current;
    std::vector<PlayerStructure> players;
    std::string ballByBall;
    std::string commentary;
};

class ResumedTest : public StarterSeries, public ::testing::WithParamInterface<StopPoint> {
  protected:
    // The series of the stop point with its ground, options and logs; the Tests before the last
    // are played through.
    void SetUpStopPoint(const StopPoint& point, std::uint64_t seed) {
        SetUpSeries(1, 4, point.tests, seed);
        CurrentSeries.ballByBallWanted = 1;
        CurrentSeries.commentaryWanted = 1;
        if (point.oneOffNumber > 0) {
            CurrentSeries.oneOffTestNumber = std::uint16_t(point.oneOffNumber);
        }
        if (point.wet) {
            for (const std::uint8_t ground : CurrentSeries.testGround) {
                GroundTable[ground].weather = WeatherWeights{0, 1, 1, 1, 1, 3, 4, 6, 8, 12, 3};
            }
        }
        Options.gameBits |= point.watch;
        OpenUnattendedMainWindow();
        Current.testIndex = std::uint16_t(point.oneOffNumber);
        for (int test = 0; test + 1 < point.tests; ++test) {
            PostMainWindowMessage(WM_STARTTEST, std::uint32_t(test));
            RunChainUnattended();
        }
    }

    std::filesystem::path LogPath(const char (&name)[13]) const { return folder / name; }

    Outcome OutcomeNow(int record) const {
        return {std::make_unique<SeriesStructure>(CurrentSeries), Current,
                std::vector<PlayerStructure>(PlayerTable, PlayerTable + TableCounts.players),
                ReadFileBytes(LogPath(CurrentSeries.ballByBallNames[record])),
                ReadFileBytes(LogPath(CurrentSeries.commentaryNames[record]))};
    }

    // The program started afresh on the same database and options.
    void StartAfresh(const StopPoint& point) {
        ResetProgramState();
        Headless().reset();
        DatabasePath = folder / "Quillmont Test Database.db";
        SetDefaultOptions(Options);
        Options.gameBits |= point.watch;
        if (point.otherOptions) {
            ChangeMatchOptions();
        }
        OpenUnattendedMainWindow();
    }
};

template <class T> bool SameBytes(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST_P(ResumedTest, PlaysOnToTheSameTestAsTheOneThatWentOnUninterrupted) {
    auto replayed = std::make_unique<TestStructure>();
    const StopPoint& point = GetParam();
    const int record = point.tests - 1;
    // The stop point comes in most Tests; the seeds are tried until one has it.
    bool stopped = false;
    std::uint64_t seed = 1;
    for (; seed <= 40 && !stopped; ++seed) {
        ResetProgramState();
        Headless().reset();
        SetUpStopPoint(point, seed);
        PostMainWindowMessage(WM_STARTTEST, std::uint32_t(record));
        stopped = RunChainUntil(point.reached);
    }
    ASSERT_TRUE(stopped);
    SCOPED_TRACE(testing::Message() << "seed " << seed - 1);

    WriteDataCommand();
    ASSERT_EQ(Headless().shownBoxes.back().text, "Current data position successfully saved.");
    const RandomState generator = Random;
    const PlayProgress progress = Current.progress;
    const std::filesystem::path ballByBall = LogPath(CurrentSeries.ballByBallNames[record]);
    const std::filesystem::path commentary = LogPath(CurrentSeries.commentaryNames[record]);
    const std::string savedBallByBall = ReadFileBytes(ballByBall);
    const std::string savedCommentary = ReadFileBytes(commentary);
    EXPECT_EQ(savedBallByBall.substr(savedBallByBall.size() - 23), "Saved Current Position\n");
    RunChainUnattended();
    const Outcome uninterrupted = OutcomeNow(record);
    ASSERT_NE(std::string(CurrentSeries.tests[record].status).rfind("In progress", 0), 0u);

    StartAfresh(point);
    WriteFileBytes(ballByBall, savedBallByBall);
    WriteFileBytes(commentary, savedCommentary);
    Random = generator;
    ResumeSavedPosition();
    EXPECT_TRUE(Headless().shownBoxes.empty());
    EXPECT_TRUE(SameBytes(Current.progress, progress));
    RunChainUnattended();
    const Outcome resumed = OutcomeNow(record);
    // The Test played on with the options it was started with; the player has his own back.
    if (point.otherOptions) {
        const OptionData changed = Options;
        ChangeMatchOptions();
        EXPECT_TRUE(SameBytes(Options, changed));
    }

    EXPECT_TRUE(SameBytes(resumed.series->tests[record], uninterrupted.series->tests[record]));
    EXPECT_TRUE(SameBytes(*resumed.series, *uninterrupted.series));
    EXPECT_TRUE(SameBytes(resumed.current, uninterrupted.current));
    ASSERT_EQ(resumed.players.size(), uninterrupted.players.size());
    EXPECT_EQ(std::memcmp(resumed.players.data(), uninterrupted.players.data(),
                          resumed.players.size() * sizeof(PlayerStructure)),
              0);
    const std::string continuing = "\nContinuing from saved Position\n";
    EXPECT_EQ(resumed.ballByBall, savedBallByBall + continuing +
                                      uninterrupted.ballByBall.substr(savedBallByBall.size()));
    EXPECT_EQ(resumed.commentary, savedCommentary + continuing +
                                      uninterrupted.commentary.substr(savedCommentary.size()));

    const TestStructure& played = CurrentSeries.tests[record];
    ASSERT_TRUE(ReplayTestUnattended(record, *replayed));
    EXPECT_EQ(std::memcmp(replayed->innings, played.innings, sizeof played.innings), 0);
    EXPECT_EQ(
        std::memcmp(replayed->battingPoints, played.battingPoints, 3 * sizeof played.battingPoints),
        0);
    EXPECT_EQ(replayed->winner, played.winner);
    EXPECT_STREQ(replayed->status, played.status);
    EXPECT_EQ(replayed->replayLog.cursor, played.replayLog.length);
}

std::string StopPointName(const ::testing::TestParamInfo<StopPoint>& info) {
    std::string name;
    bool capital = true;
    for (const char c : std::string(info.param.name)) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            name += capital ? char(std::toupper(static_cast<unsigned char>(c))) : c;
        }
        capital = !std::isalnum(static_cast<unsigned char>(c));
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(SavedAt, ResumedTest, ::testing::ValuesIn(kStopPoints), StopPointName);

} // namespace
