// The commands of the Options menu: each opens its box and saves the options after it.
#include "shell/options_commands.h"

#include "data/option_file.h"
#include "data/state.h"
#include "engine/match_flow.h"
#include "engine/match_screen.h"
#include "platform/windows.h"
#include "shell/live_test.h"
#include "shell/match_windows.h"
#include "shell/options_box_controls.h"
#include "shell/options_boxes.h"
#include "shell/start_up.h"

namespace {

// A box answers 0 only for a cancelled Aggression box; every other answer saves the options.
template <int (*RunBox)()> void RunBoxAndSave() {
    if (RunBox() != 0) {
        SaveOptions();
    }
}

} // namespace

void DisplayOptionsCommand() {
    const std::uint16_t resolution = Options.resolution;
    RunBoxAndSave<RunOptionsDisplayBox>();
    if (Options.resolution == resolution) {
        return;
    }
    CreateMatchWindows(platform::MainWindow());
    SizeMainWindow(true);
    if (IsLiveTest() && IsInteractivePlay()) {
        CallIfInstalled(InstalledMatchScreen().layoutMatchWindows, true);
    }
}

void AggressionOptionsCommand() {
    RunBoxAndSave<RunOptionsAggressionBox>();
}

void GameOptionsCommand() {
    RunBoxAndSave<RunOptionsGameBox>();
}

void MatchOptionsCommand() {
    RunBoxAndSave<RunOptionsMatchBox>();
}

void OutputOptionsCommand() {
    RunBoxAndSave<RunOptionsOutputBox>();
}
