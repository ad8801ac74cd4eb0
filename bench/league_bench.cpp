// Plays a seeded league of every squad of the starter database, computer against computer, each
// fixture a series of six Tests, from the New League box to the league's end with nothing on
// screen, the database saved after every fixture as the game does; prints how long it took and
// the memory the program held after its first fixture and after its last.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "competition/state.h"
#include "data/database_file.h"
#include "data/options_record.h"
#include "data/state.h"
#include "engine/random_generator.h"
#include "platform/headless/headless_backend.h"
#include "platform/menu.h"
#include "platform/message_queue.h"
#include "shell/menu_commands.h"
#include "shell/program_state.h"
#include "shell/series_runner.h"
#include "shell/series_steps.h"

namespace {

using Clock = std::chrono::steady_clock;
using platform::DialogAction;

// The program's resident memory in kilobytes, from /proc/self/statm; 0 when it cannot be read.
long ResidentKilobytes() {
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (statm == nullptr) {
        return 0;
    }
    long pages = 0;
    long resident = 0;
    const bool read = std::fscanf(statm, "%ld %ld", &pages, &resident) == 2;
    std::fclose(statm);
    return read ? resident * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

// The New League box takes the squads it proposes (the first ten of the table) with six Tests
// a fixture; the results and the table shown at the end are closed.
void ScriptLeague(platform::HeadlessBackend& backend) {
    backend.dialogScripts.push_back(
        {"NewLeagueBox", {DialogAction::type(600, "6"), DialogAction::click(150)}});
    backend.dialogScripts.push_back({"LeagueResultsBox", {DialogAction::click(150)}});
    backend.dialogScripts.push_back({"LeagueTableBox", {DialogAction::click(150)}});
}

} // namespace

int main(int argc, char** argv) {
    std::uint64_t seed = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc) {
            seed = std::strtoull(argv[++i], nullptr, 10);
        } else {
            std::fprintf(stderr, "usage: %s [--seed N]\n", argv[0]);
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
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("zovurid-league-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    DatabasePath = folder / "Quillmont Test Database.db";
    SetDefaultOptions(Options);
    OpenUnattendedMainWindow();
    InstallSeriesSteps();
    InstallMainMenu();
    ScriptLeague(backend);
    SeedRandom(seed);

    const Clock::time_point start = Clock::now();
    platform::ChooseMenuCommand(1800);
    long messages = 0;
    // A fixture has ended when the league moves on to its next pairing.
    int fixture = -1;
    long firstFixtureMemory = 0;
    long largestMemory = 0;
    while (platform::DeliverOneMessage()) {
        ++messages;
        const int now = CurrentLeague.round * kLeaguePairings + CurrentLeague.pairing;
        if (now != fixture) {
            if (fixture >= 0 && firstFixtureMemory == 0) {
                firstFixtureMemory = ResidentKilobytes();
            }
            largestMemory = std::max(largestMemory, ResidentKilobytes());
            fixture = now;
        }
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const long lastFixtureMemory = ResidentKilobytes();

    const int squads = CurrentLeague.squadCount;
    int tests = 0;
    int fixtures = 0;
    for (int home = 0; home < squads; ++home) {
        for (int away = 0; away < squads; ++away) {
            tests += CurrentLeague.results[home][away].tests;
            fixtures += CurrentLeague.results[home][away].tests > 0 ? 1 : 0;
        }
    }
    const bool finished = LeagueComplete == 1 && backend.scriptFaults.empty();
    std::printf("League of %d squads, fixtures of 6 Tests: %s\n", squads,
                finished ? "played to its end" : "NOT FINISHED");
    std::printf("Fixtures played: %d, Tests played: %d, messages handled: %ld\n", fixtures, tests,
                messages);
    std::printf("Whole league: %.2f s, %.3f ms per Test (database saved after every fixture)\n",
                seconds, tests > 0 ? 1000.0 * seconds / tests : 0.0);
    std::printf("Memory: %ld KB after the first fixture, %ld KB after the last, at most %ld KB\n",
                firstFixtureMemory, lastFixtureMemory, largestMemory);
    std::filesystem::remove_all(folder);
    return finished ? 0 : 1;
}
