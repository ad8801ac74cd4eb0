// The commands of the Test menu for following play: the full scoreboard, the next over and the
// playing conditions.
#include "shell/watching_commands.h"

#include "data/state.h"
#include "engine/conditions_box.h"
#include "engine/match_flow.h"
#include "engine/match_messages.h"
#include "engine/replay_values.h"
#include "engine/test_commands.h"
#include "shell/live_test.h"
#include "shell/scoreboard_box.h"
#include "shell/test_menu_commands.h"

namespace {

constexpr int kScoreboardItem = 1306;
constexpr int kNextOverItem = 1308;
constexpr int kConditionsItem = 1309;

} // namespace

void ScoreboardCommand() {
    if (IsCommandOpen(kScoreboardButton, kScoreboardItem)) {
        RunScoreboardBox();
    }
}

// A replay goes on even though its Test's result already stands in the series.
void NextOverCommand() {
    if (ToolbarButtons.buttons[kNextOverButton].state == kButtonDisabled) {
        return;
    }
    if (!IsReplay() && !IsLiveTest()) {
        return;
    }
    if (IsMenuItemOpen(kNextOverItem)) {
        PostMainWindowMessageOnce(WM_CONTINUEPLAY, 0);
    }
}

void CurrentConditionsCommand() {
    if (IsMenuItemOpen(kConditionsItem)) {
        RunConditionsBox();
    }
}
