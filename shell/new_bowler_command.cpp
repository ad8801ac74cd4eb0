// The New Bowler command: a person's fielding side changes the bowler of the over.
#include "shell/new_bowler_command.h"

#include "data/state.h"
#include "engine/match_screen.h"
#include "engine/state.h"
#include "engine/test_commands.h"
#include "shell/match_windows.h"
#include "shell/new_bowler_box.h"
#include "shell/test_menu_commands.h"

namespace {

constexpr int kNewBowlerItem = 1304;

} // namespace

void NewBowlerCommand() {
    // Within an over the bowler stays: the log holds the bowler of each over from its start.
    if (!IsCommandOpen(kNewBowlerButton, kNewBowlerItem) || !IsBetweenOvers()) {
        return;
    }
    const int chosen = RunNewBowlerBox();
    if (chosen >= 0) {
        Current.bowler = std::uint16_t(chosen);
    }
    if (LayoutWidth >= LeastWidthShowing(kBowlersWindow)) {
        ShowWhileWatched(InstalledMatchScreen().drawBowlers);
    }
}
