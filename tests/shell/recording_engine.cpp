// A stand-in for the engine's steps that records every call and plays a short innings.
#include "tests/shell/recording_engine.h"

#include "data/state.h"
#include "engine/match_flow.h"
#include "engine/match_messages.h"
#include "shell/main_window.h"
#include "shell/match_handlers.h"

namespace {

// The steps below are lambdas without captures, so they share their state through these three
// variables.
RecordingEngine engine;
// Runs on through the overs; it is not set back at an over's start.
std::size_t nextDelivery = 0;
int oversBowled = 0;

void Record(const std::string& call) {
    engine.calls.push_back(call);
}

void Record(const std::string& call, std::uint32_t argument) {
    engine.calls.push_back(call + " " + std::to_string(argument));
}

} // namespace

// The reference is to the shared engine, so a test can still change deliveries or oversInInnings
// after installing: the steps read them when they run.
RecordingEngine& InstallRecordingEngine() {
    engine = RecordingEngine();
    nextDelivery = 0;
    oversBowled = 0;
    MatchHandlers steps;
    steps.startSeries = [](std::uint32_t oneOff) { Record("StartSeries", oneOff); };
    steps.playNextLeagueTest = [] { Record("PlayNextLeagueTest"); };
    steps.startTest = [](std::uint32_t test) {
        Record("StartTest", test);
        PostMainWindowMessage(WM_STARTINNINGS, 0);
    };
    // Posts nothing, so the chain stops here once the call is recorded.
    steps.startTestReplay = [](std::uint32_t test) { Record("StartTestReplay", test); };
    steps.startInnings = [](std::uint32_t innings) {
        Record("StartInnings", innings);
        Current.inningsOver = 0;
        PostMainWindowMessageOnce(WM_OVERREADY, 0);
    };
    steps.startOver = [](std::uint32_t overs) {
        Record("StartOver", overs);
        Current.legalBalls = 0;
        PostMainWindowMessageOnce(WM_PLAYBALL, 0);
    };
    steps.playDelivery = [] {
        Record("PlayDelivery");
        // Past the end of the script each ball is a legal '.', so a short script cannot stall an
        // over.
        const char ball =
            nextDelivery < engine.deliveries.size() ? engine.deliveries[nextDelivery] : '.';
        ++nextDelivery;
        // A wide leaves the count alone: "w......" takes seven deliveries to reach the six legal
        // balls that end the over.
        if (ball != 'w') {
            ++Current.legalBalls;
        }
        if (Current.legalBalls == 6) {
            // The argument counts the over just finished: the first posts 1, which endOver stores
            // in oversBowled.
            PostMainWindowMessageOnce(WM_ENDOVER, std::uint32_t(oversBowled + 1));
        } else {
            PostMainWindowMessageOnce(WM_BALLPLAYED, 0);
        }
    };
    steps.endOver = [](std::uint32_t overs) {
        Record("EndOver", overs);
        Current.legalBalls = 0;
        oversBowled = int(overs);
        // With two overs wanted, over 1 asks for another with argument 1, and over 2 sets
        // inningsOver and ends the innings.
        if (oversBowled >= engine.oversInInnings) {
            Current.inningsOver = 1;
            PostMainWindowMessageOnce(WM_ENDINNINGS, 0);
        } else {
            PostMainWindowMessageOnce(WM_OVERREADY, overs);
        }
    };
    steps.endInnings = [] {
        Record("EndInnings");
        // One innings makes the whole Test, and endTest likewise ends the series after one Test.
        PostMainWindowMessage(WM_ENDTEST, 0);
    };
    steps.endTest = [] {
        Record("EndTest");
        PostMainWindowMessage(WM_ENDSERIES, 0);
    };
    steps.endSeries = [] { Record("EndSeries"); };
    steps.paintTitleScreen = [] { Record("PaintTitleScreen"); };
    steps.runScoreboardBox = [] { Record("RunScoreboardBox"); };
    steps.closeMatchLogs = [](const char* line) { Record(std::string("CloseMatchLogs ") + line); };
    InstallMatchHandlers(steps);
    return engine;
}

int CountCalls(const RecordingEngine& recorded, const std::string& name) {
    int count = 0;
    for (const std::string& call : recorded.calls) {
        // Looks at position 0 alone, so "StartOver" counts "StartOver 0" and "StartOver 1", and
        // "StartTest" also counts "StartTestReplay 0".
        if (call.rfind(name, 0) == 0) {
            ++count;
        }
    }
    return count;
}
