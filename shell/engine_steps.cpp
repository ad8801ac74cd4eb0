// Installs the engine's steps of a Test as the steps the main window's message chain takes.
#include "shell/engine_steps.h"

#include <cstdint>

#include "engine/ball_by_ball_lines.h"
#include "engine/delivery.h"
#include "engine/innings_start_end.h"
#include "engine/match_logs.h"
#include "engine/over_start_end.h"
#include "engine/test_end.h"
#include "engine/test_start.h"
#include "shell/match_handlers.h"

namespace {

// The match logs of a Test left unfinished end with the line and are closed.
void CloseMatchLogs(const char* closingLine) {
    EndBallByBallOverBlock();
    WriteBallByBallText(closingLine);
    WriteCommentaryText(closingLine);
    CloseMatchLogFiles();
}

} // namespace

void InstallEngineSteps() {
    MatchHandlers steps = InstalledMatchHandlers();
    steps.startTest = [](std::uint32_t testIndex) { StartTest(int(testIndex)); };
    steps.startTestReplay = [](std::uint32_t testIndex) { StartTestReplay(int(testIndex)); };
    steps.startInnings = [](std::uint32_t inningsIndex) {
        StartInnings(int(std::int16_t(inningsIndex)));
    };
    steps.endInnings = EndInnings;
    steps.startOver = [](std::uint32_t) { StartOver(); };
    steps.endOver = EndOver;
    steps.playDelivery = PlayDelivery;
    steps.endTest = EndTest;
    steps.closeMatchLogs = CloseMatchLogs;
    InstallMatchHandlers(steps);
}
