// Plays seeded computer-against-computer Tests on the starter database with nothing on screen
// and prints the median time per Test, the deliveries per second and the season's figures; with
// --replay it also replays every Test and counts those that come out different.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "data/database_file.h"
#include "data/options_record.h"
#include "data/state.h"
#include "engine/random_generator.h"
#include "platform/headless/headless_backend.h"
#include "shell/program_state.h"
#include "shell/series_runner.h"

namespace {

using Clock = std::chrono::steady_clock;

// Totals over all the Tests played, filled by AddTest one Test at a time and turned into rates
// only when main prints them.
struct Season {
    long runs = 0;
    // Legal balls leave out wides and no-balls, which deliveries includes; the rates per over and
    // per wicket use the first, the speed figure the second.
    long legalBalls = 0;
    long deliveries = 0;
    long wickets = 0;
    long extras = 0;
    long bowled = 0, caught = 0, runOut = 0, lbw = 0, stumped = 0;
    // Every result other than a win for side 0 or side 1 lands in unfinished, which is printed as
    // draws and ties.
    long homeWins = 0, awayWins = 0, unfinished = 0;
    // Runs, balls and dismissals of the batsmen who came in 1st-4th, 5th-7th and 8th-11th.
    long orderRuns[3] = {}, orderBalls[3] = {}, orderOuts[3] = {};
};

// Places count from 0, so place 3, the fourth man in, is still group 0, places 4 to 6 are group 1
// and places 7 to 10 group 2.
int OrderGroup(int place) {
    return place < 4 ? 0 : place < 7 ? 1 : 2;
}

bool IsOut(std::uint16_t howOut) {
    return howOut != kDidNotBat && howOut != kNotOut;
}

void AddTest(Season& season, const TestStructure& test) {
    for (const InningsStructure& innings : test.innings) {
        // Innings that never began add nothing to any total.
        if (innings.state == kInningsNotBegun) {
            continue;
        }
        season.runs += innings.runs;
        season.legalBalls += innings.balls;
        // The legal balls go in first and each bowler's wides and no-balls are added below: 540
        // balls with 4 wides and 6 no-balls make 550 deliveries.
        season.deliveries += innings.balls;
        season.wickets += innings.wickets;
        season.extras += innings.extras;
        for (const BowlerInnings& bowler : innings.bowlers) {
            season.deliveries += bowler.wides + bowler.noBalls;
        }
        for (int place = 0; place < 11; ++place) {
            // The batting order maps a place to an index into batsmen. An entry outside 0 to 10
            // names no batsman and is skipped before it can be used as an index.
            const int position = innings.battingOrder[place];
            if (position < 0 || position >= 11) {
                continue;
            }
            const BatsmanInnings& batsman = innings.batsmen[position];
            // The group follows the place at which the man came in, not his position in the
            // batsmen array.
            const int group = OrderGroup(place);
            season.orderRuns[group] += batsman.runs;
            season.orderBalls[group] += batsman.balls;
            season.orderOuts[group] += IsOut(batsman.howOut) ? 1 : 0;
        }
        // The kind of dismissal does not depend on the batting place, so this pass reads the
        // batsmen directly.
        for (const BatsmanInnings& batsman : innings.batsmen) {
            switch (batsman.howOut) {
            case kBowled:
                ++season.bowled;
                break;
            case kCaught:
                ++season.caught;
                break;
            case kRunOut:
                ++season.runOut;
                break;
            case kLbw:
                ++season.lbw;
                break;
            case kStumped:
                ++season.stumped;
                break;
            default:
                break;
            }
        }
    }
    const int winner = test.winner;
    if (winner == 0) {
        ++season.homeWins;
    } else if (winner == 1) {
        ++season.awayWins;
    } else {
        ++season.unfinished;
    }
}

// A percentage, or 0 when there is nothing to divide by, so that an empty season still prints.
double Share(long part, long whole) {
    return whole == 0 ? 0.0 : 100.0 * double(part) / double(whole);
}

double Ratio(long part, long whole) {
    return whole == 0 ? 0.0 : double(part) / double(whole);
}

// The innings, the match points and the result of two plays of one Test.
bool SameTest(const TestStructure& a, const TestStructure& b) {
    // The arrays are compared byte for byte, so a difference in any field of an innings counts.
    // The status is compared as text, so bytes after its terminator do not matter.
    return std::memcmp(a.innings, b.innings, sizeof a.innings) == 0 &&
           std::memcmp(a.battingPoints, b.battingPoints, sizeof a.battingPoints) == 0 &&
           std::memcmp(a.bowlingPoints, b.bowlingPoints, sizeof a.bowlingPoints) == 0 &&
           std::memcmp(a.fieldingPoints, b.fieldingPoints, sizeof a.fieldingPoints) == 0 &&
           a.winner == b.winner && std::strcmp(a.status, b.status) == 0;
}

// Prepares CurrentSeries for a single Test between two computer captains; everything that varies
// from Test to Test comes from the three arguments.
void SetUpOneTestSeries(int home, int away, int seed) {
    InitSeriesStructure(CurrentSeries);
    CurrentSeries.sideControl[0] = kComputerCaptain;
    CurrentSeries.sideControl[1] = kComputerCaptain;
    CurrentSeries.squad[0] = std::int16_t(home);
    CurrentSeries.squad[1] = std::int16_t(away);
    CurrentSeries.testCount = 1;
    for (int test = 0; test < kMaxSeriesTests; ++test) {
        // The seed also picks the ground: an odd seed takes the home squad's grounds[1], an even
        // one its grounds[0]. Every Test slot gets it, though only the first is played.
        CurrentSeries.testGround[test] = std::uint8_t(SquadTable[home].grounds[seed % 2]);
    }
    Current.testIndex = 0;
    // Seeding comes last, so play starts from the same point of the random sequence whenever the
    // seed is the same.
    SeedRandom(std::uint64_t(seed));
}

} // namespace

int main(int argc, char** argv) {
    int tests = 200;
    bool replay = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--replay") == 0) {
            replay = true;
        } else if (std::strcmp(argv[i], "--tests") == 0 && i + 1 < argc) {
            // At least one Test is played, which keeps the sorted times from being empty when the
            // median is read.
            tests = std::max(1, std::atoi(argv[++i]));
        } else {
            std::fprintf(stderr, "usage: %s [--tests N] [--replay]\n", argv[0]);
            return 2;
        }
    }
    platform::HeadlessBackend backend;
    platform::InstallBackend(backend);
    ResetProgramState();
    if (LoadDatabase(ZOVURID_STARTER_DATABASE) != 1) {
        std::fprintf(stderr, "The starter database could not be loaded.\n");
        return 1;
    }
    // From here on the database path names a file in the temporary directory, which is removed at
    // the end.
    DatabasePath = std::filesystem::temp_directory_path() / "zovurid-bench.db";
    SetDefaultOptions(Options);
    OpenUnattendedMainWindow();
    const int squads = TableCounts.squads;
    std::vector<double> times;
    Season season;
    int differing = 0;
    auto replayed = std::make_unique<TestStructure>();
    for (int i = 0; i < tests; ++i) {
        const int home = i % squads;
        // The distance from home to away runs from 1 to squads - 1 and grows by one after each
        // full round of home squads, so a squad never meets itself. With 10 squads, i = 0 gives 0
        // against 1, i = 10 gives 0 against 2, and the pairings repeat from i = 90.
        const int away = (i + 1 + (i / squads) % (squads - 1)) % squads;
        // The seed is the Test's number counted from 1, so a given Test is set up the same way
        // however many are asked for.
        SetUpOneTestSeries(home, away == home ? (home + 1) % squads : away, i + 1);
        // Only the play is timed; the set-up, the tally and the replay fall outside the clock.
        const Clock::time_point start = Clock::now();
        PlaySeriesUnattended();
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        AddTest(season, CurrentSeries.tests[0]);
        // The backend's list of shown boxes is emptied after the play and again after the replay,
        // so it does not grow with the number of Tests.
        backend.shownBoxes.clear();
        // A replay that fails counts as different, and the comparison is then skipped because
        // there is no finished replay to compare.
        if (replay &&
            (!ReplayTestUnattended(0, *replayed) || !SameTest(*replayed, CurrentSeries.tests[0]))) {
            ++differing;
        }
        backend.shownBoxes.clear();
    }
    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    double total = 0;
    for (const double t : times) {
        total += t;
    }
    // With 200 Tests this is sorted[100], the upper of the two middle times.
    const double median = sorted[sorted.size() / 2];
    std::printf("Tests played: %d\n", tests);
    std::printf("Median time per Test: %.3f ms (fastest %.3f ms, slowest %.3f ms)\n", median,
                sorted.front(), sorted.back());
    // The total is in milliseconds, hence the division by 1000.
    std::printf("Deliveries per second: %.0f\n", double(season.deliveries) / (total / 1000.0));
    std::printf("Balls per Test: %.0f\n", Ratio(season.legalBalls, tests));
    // Runs per ball times six: 300 runs off 600 balls give 3.00.
    std::printf("Runs per over: %.2f\n", 6.0 * Ratio(season.runs, season.legalBalls));
    std::printf("Runs per wicket: %.2f\n", Ratio(season.runs, season.wickets));
    std::printf("Balls per wicket: %.1f\n", Ratio(season.legalBalls, season.wickets));
    static const char* const kOrderGroups[3] = {"1-4", "5-7", "8-11"};
    for (int group = 0; group < 3; ++group) {
        std::printf("Batting positions %s: %.2f runs and %.1f balls per wicket\n",
                    kOrderGroups[group], Ratio(season.orderRuns[group], season.orderOuts[group]),
                    Ratio(season.orderBalls[group], season.orderOuts[group]));
    }
    // A percentage is also a figure per hundred: 12 extras in 600 balls give 2.00.
    std::printf("Extras per 100 balls: %.2f\n", Share(season.extras, season.legalBalls));
    // The whole is the sum of these five kinds, not season.wickets, so the shares add up to 100
    // apart from rounding.
    const long out = season.bowled + season.caught + season.runOut + season.lbw + season.stumped;
    std::printf("Dismissals: bowled %.1f%%, caught %.1f%%, lbw %.1f%%, stumped %.1f%%, run out "
                "%.1f%%\n",
                Share(season.bowled, out), Share(season.caught, out), Share(season.lbw, out),
                Share(season.stumped, out), Share(season.runOut, out));
    std::printf("Results: home wins %ld, away wins %ld, draws and ties %ld\n", season.homeWins,
                season.awayWins, season.unfinished);
    if (replay) {
        std::printf("Replays that differ: %d of %d\n", differing, tests);
    }
    // Removing a file that does not exist is no error here, so it does not matter whether anything
    // was saved.
    std::filesystem::remove(DatabasePath);
    return 0;
}
