// Whole computer-against-computer Tests on the starter database, played and replayed through the
// main window's message chain with nobody at the screen.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/state.h"
#include "data/tables.h"
#include "shell/series_runner.h"
#include "tests/engine/starter_series_fixture.h"
#include "tests/support/headless.h"

namespace {

// The tests here either call PlayOneTest or, where options or grounds must change between the
// setup and the first ball, go through its steps by hand in the same order.
class UnattendedSeries : public StarterSeries {
  protected:
    // The seed chooses the two squads as well as the play. Seed 5 gives squads 1 and 4, seed 6
    // gives 0 and 2. The first is 0 or 1 and the second 2 to 4, so a squad never meets itself.
    void PlayOneTest(std::uint64_t seed) {
        SetUpSeries(int(seed % 2), int(2 + seed % 3), 1, seed);
        OpenUnattendedMainWindow();
        // A series of one Test leaves this index at 1 when it is over, so it is put back to 0
        // before the next series is played.
        Current.testIndex = 0;
        PlaySeriesUnattended();
    }
};

// The length stops at the terminator or at the end of the field, so a field filled to its last
// byte is not read beyond it. Bytes left behind the terminator do not count, and two fields with
// the same text compare equal whatever follows it.
std::string Copy(const char* text, std::size_t size) {
    return std::string(text, strnlen(text, size));
}

// The scorecard of every innings played adds up: its runs, its wickets and its balls.
void ExpectScorecardAddsUp(const TestStructure& test) {
    for (int i = 0; i < 4; ++i) {
        const InningsStructure& innings = test.innings[i];
        // A Test can be decided before its fourth innings, so an innings that was not begun is
        // passed over rather than checked.
        if (innings.state == kInningsNotBegun) {
            continue;
        }
        SCOPED_TRACE(testing::Message() << "innings " << i);
        int batsmenRuns = 0, ballsFaced = 0, runOuts = 0;
        for (const BatsmanInnings& batsman : innings.batsmen) {
            batsmenRuns += batsman.runs;
            ballsFaced += batsman.balls;
            // Run-outs are counted apart because no bowler is credited with them; they make up the
            // difference between the innings' wickets and the bowlers'.
            runOuts += batsman.howOut == kRunOut;
        }
        int bowlersWickets = 0, bowlersBalls = 0, noBalls = 0;
        for (const BowlerInnings& bowler : innings.bowlers) {
            bowlersWickets += bowler.wickets;
            bowlersBalls += bowler.balls;
            noBalls += bowler.noBalls;
        }
        // Plain int copies, so the checks below compare ints whatever types the fields have.
        const int runs = innings.runs, extras = innings.extras, wickets = innings.wickets;
        const int legalBalls = innings.balls;
        // Extras belong to the innings but to no batsman: 300 runs off the bat and 20 extras must
        // give a total of 320.
        EXPECT_EQ(runs, batsmenRuns + extras);
        // The innings' noBalls is a part of the extras and so counts runs, while the local noBalls
        // sums the bowlers' figures and is used below as a number of deliveries.
        EXPECT_EQ(extras, innings.byes + innings.legByes + innings.wides + innings.noBalls);
        EXPECT_EQ(wickets, bowlersWickets + runOuts);
        // A no-ball is faced by the batsman but is not a legal ball, so 540 legal balls and 6
        // no-balls make 546 balls faced. Wides appear on neither side.
        EXPECT_EQ(ballsFaced, legalBalls + noBalls);
        EXPECT_EQ(bowlersBalls, legalBalls);
    }
}

TEST_F(UnattendedSeries, AWholeTestReachesItsResultAndItsScorecardAddsUp) {
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        PlayOneTest(seed);
        const TestStructure& test = CurrentSeries.tests[0];
        const std::string status = Copy(test.status, sizeof test.status);
        // With a start position of 0, rfind can match at the beginning only, so this fails for any
        // status that starts with these words, whatever comes after them.
        EXPECT_NE(status.rfind("In progress", 0), 0u) << status;
        EXPECT_NE(status, "Not yet played.");
        // The index has moved past the single Test, which shows that the series ended and did not
        // merely stop.
        EXPECT_EQ(Current.testIndex, 1);
        ExpectScorecardAddsUp(test);
        Headless().reset();
    }
}

// What a replay must leave as it found it.
struct Kept {
    std::vector<PlayerStructure> players;
    std::vector<SquadStructure> squads;
    std::vector<RecordsStructure> records;
};

Kept KeptNow() {
    return {{PlayerTable, PlayerTable + TableCounts.players},
            {SquadTable, SquadTable + TableCounts.squads},
            {RecordsTable, RecordsTable + TableCounts.records}};
}

// The sizes are compared first: a table that grew or shrank fails there, and memcmp never reads
// past the shorter vector. The comparison covers whole records, including bytes that lie behind
// the end of a text.
template <class Record> bool SameBytes(const std::vector<Record>& a, const std::vector<Record>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(Record)) == 0;
}

TEST_F(UnattendedSeries, EveryTestReplaysToTheSameTestAndChangesNothing) {
    // One buffer serves all the seeds, so after the first pass it still holds the previous seed's
    // Test until the replay fills it again.
    auto replayed = std::make_unique<TestStructure>();
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        PlayOneTest(seed);
        const TestStructure& played = CurrentSeries.tests[0];
        // Taken after the Test and before its replay, so that changes made by playing the Test are
        // not charged to the replay.
        const Kept before = KeptNow();
        // A failed replay ends the test here, since the comparisons below would otherwise look at
        // a buffer that was not filled for this seed.
        ASSERT_TRUE(ReplayTestUnattended(0, *replayed));
        EXPECT_EQ(std::memcmp(replayed->innings, played.innings, sizeof played.innings), 0);
        // Three times the size of battingPoints takes in the members that follow it in
        // TestStructure, so this check depends on their order and sizes.
        EXPECT_EQ(std::memcmp(replayed->battingPoints, played.battingPoints,
                              3 * sizeof played.battingPoints),
                  0);
        const int winner = replayed->winner, playedWinner = played.winner;
        EXPECT_EQ(winner, playedWinner);
        EXPECT_EQ(Copy(replayed->status, sizeof replayed->status),
                  Copy(played.status, sizeof played.status));
        EXPECT_EQ(Copy(replayed->manOfTheMatchText, sizeof replayed->manOfTheMatchText),
                  Copy(played.manOfTheMatchText, sizeof played.manOfTheMatchText));
        // The cursor must stand at the end of the log. If it stopped short, the replay would have
        // reached its result without using all that was recorded.
        const int cursor = replayed->replayLog.cursor, length = played.replayLog.length;
        EXPECT_EQ(cursor, length);
        const Kept after = KeptNow();
        EXPECT_TRUE(SameBytes(before.players, after.players));
        EXPECT_TRUE(SameBytes(before.squads, after.squads));
        EXPECT_TRUE(SameBytes(before.records, after.records));
        Headless().reset();
    }
}

// Ten-day Tests on grounds where it rains often, a season of them, each replayed after it was
// played: nothing that a Test or a replay leaves behind reaches the next.
TEST_F(UnattendedSeries, EveryTestOfARainySeasonOfLongTestsReplaysToTheSameTest) {
    // Counts the Tests in which the weather stopped play late, so that the check after the loop
    // can tell whether the season was rainy enough to prove anything.
    int lateStoppages = 0;
    auto replayed = std::make_unique<TestStructure>();
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(testing::Message() << "Test " << seed);
        SetUpSeries(int(seed % 2), int(2 + seed % 3), 1, seed);
        // Set after SetUpSeries and before play starts, so the Test is played with these values.
        // Ten days is a long Test that a replay still accepts; eleven is refused, as a test below
        // shows.
        Options.testDays = 10;
        Options.oversPerDay = 90;
        // All the grounds get the same weather, so it does not matter which of them the Test is
        // played on.
        for (int ground = 0; ground < TableCounts.grounds; ++ground) {
            WeatherWeights& weather = GroundTable[ground].weather;
            weather.overcast = 6;
            weather.veryOvercast = 8;
            weather.badLight = 6;
            weather.rain = 10;
            weather.changeability = 10;
            weather.showerLength = 10;
        }
        OpenUnattendedMainWindow();
        Current.testIndex = 0;
        PlaySeriesUnattended();
        // Read before the replay starts, so it speaks of the Test as it was played. The comparison
        // adds 1 or 0.
        lateStoppages += Current.progress.engine.lateStoppageSteps > 0;
        const TestStructure& played = CurrentSeries.tests[0];
        // A failure here does not end the season, and the headless state is not reset between
        // passes, unlike in the loops above.
        EXPECT_TRUE(ReplayTestUnattended(0, *replayed));
        EXPECT_EQ(std::memcmp(replayed->innings, played.innings, sizeof played.innings), 0);
        EXPECT_EQ(Copy(replayed->status, sizeof replayed->status),
                  Copy(played.status, sizeof played.status));
    }
    // Many Tests of the season were stopped by the weather after their fifth day.
    EXPECT_GE(lateStoppages, 10);
}

TEST_F(UnattendedSeries, AReplayPlaysWithTheMatchOptionsOfItsTestAndGivesThePlayersTheirsBack) {
    PlayOneTest(8);
    const TestStructure& played = CurrentSeries.tests[0];
    // Changed after the Test was played, so a replay that took these values would go differently.
    // Three runs for a no-ball is even a value that the kept options may not hold.
    Options.wideRuns = 4;
    Options.noBallRuns = 3;
    Options.followOnRuns = 50;
    Options.testDays = 3;
    // Flipping the bit makes it differ from the setting the Test was played with, whichever that
    // was.
    Options.matchBits ^= kExtrasInBowlerAnalysis;
    const OptionData changed = Options;
    auto replayed = std::make_unique<TestStructure>();
    ASSERT_TRUE(ReplayTestUnattended(0, *replayed));
    EXPECT_EQ(std::memcmp(replayed->innings, played.innings, sizeof played.innings), 0);
    // The comparison is with the changed options, not the ones the Test was played with: the
    // replay must put back what it found.
    EXPECT_EQ(std::memcmp(&Options, &changed, sizeof Options), 0);
}

TEST_F(UnattendedSeries, AReplayOfADamagedRecordStopsWithAMessage) {
    struct Damage {
        const char* name;
        void (*apply)(ReplayLog&);
    };
    const Damage damages[] = {
        {"cut short", [](ReplayLog& log) { log.length = std::uint16_t(log.length / 2); }},
        {"scribbled over",
         [](ReplayLog& log) {
             // The first third of the log stays as it was. Of 900 bytes, 0 to 299 are kept and the
             // 600 from 300 on are overwritten, so the damage lies inside the log and not at its
             // start.
             std::memset(log.data + log.length / 3, 254, log.length - log.length / 3);
         }},
    };
    auto replayed = std::make_unique<TestStructure>();
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        // The Test is played again for each damage, because the previous one has spoiled the log
        // in CurrentSeries.
        PlayOneTest(5);
        damage.apply(CurrentSeries.tests[0].replayLog);
        // Emptied after play, so the box found below was shown by the replay.
        Headless().shownBoxes.clear();
        EXPECT_FALSE(ReplayTestUnattended(0, *replayed));
        // Must hold before back() is called, which is undefined on an empty vector.
        ASSERT_FALSE(Headless().shownBoxes.empty());
        EXPECT_EQ(Headless().shownBoxes.back().title, "Replay");
        Headless().reset();
    }
}

// The match options kept with a Test decide what its replay plays; one that its box could never
// have stored stops the replay before anything of it is played.
TEST_F(UnattendedSeries, AReplayWhoseKeptMatchOptionsAreOutOfRangeStopsBeforeItStarts) {
    struct Damage {
        const char* name;
        void (*apply)(TestMatchOptions&);
    };
    // Each entry spoils a single field, so no other value can be the cause of the refusal. Days,
    // overs and the follow-on are tried both below and above their range.
    const Damage damages[] = {
        {"no days", [](TestMatchOptions& options) { options.testDays = 0; }},
        {"eleven days", [](TestMatchOptions& options) { options.testDays = 11; }},
        {"five overs a day", [](TestMatchOptions& options) { options.oversPerDay = 5; }},
        {"121 overs a day", [](TestMatchOptions& options) { options.oversPerDay = 121; }},
        {"a follow-on of 4 runs", [](TestMatchOptions& options) { options.followOnRuns = 4; }},
        {"a follow-on of 301 runs", [](TestMatchOptions& options) { options.followOnRuns = 301; }},
        {"three runs for a no-ball", [](TestMatchOptions& options) { options.noBallRuns = 3; }},
        {"three runs for a wide", [](TestMatchOptions& options) { options.wideRuns = 3; }},
        {"a match bit no box sets", [](TestMatchOptions& options) { options.matchBits |= 4; }},
    };
    auto replayed = std::make_unique<TestStructure>();
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        PlayOneTest(5);
        // With this set, a replay that had begun to play would leave its ball-by-ball file in the
        // folder; the check that no such file exists relies on it.
        CurrentSeries.ballByBallWanted = 1;
        damage.apply(CurrentSeries.tests[0].matchOptions);
        const OptionData before = Options;
        Headless().shownBoxes.clear();
        EXPECT_FALSE(ReplayTestUnattended(0, *replayed));
        ASSERT_FALSE(Headless().shownBoxes.empty());
        EXPECT_EQ(Headless().shownBoxes.back().title, "Replay");
        // A refused replay still hands back the Test's own status. The buffer starts out zeroed,
        // so on the first pass the text can only have come from the replay call.
        EXPECT_EQ(Copy(replayed->status, sizeof replayed->status),
                  Copy(CurrentSeries.tests[0].status, sizeof CurrentSeries.tests[0].status));
        EXPECT_FALSE(std::filesystem::exists(folder / "BBB-0001.TXT"));
        EXPECT_EQ(std::memcmp(&Options, &before, sizeof Options), 0);
        Headless().reset();
    }
}

} // namespace
