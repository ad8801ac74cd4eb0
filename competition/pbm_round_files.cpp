// What a play-by-mail league writes for its managers when it starts and after each round.
#include "competition/pbm_round_files.h"

#include "data/position_file.h"
#include "platform/message_box.h"
#include "reports/html/league_sites.h"
#include "reports/pbm/pbm_turn_files.h"

namespace {

// Announces, saves and writes what a play-by-mail league needs at its start and after a round.
// Each function tells the user first, then saves the position, then writes the files.
constexpr const char* kTitle = "Quillmont PBM/PBeM/Office Pool League";

} // namespace

void WriteLeagueStartFiles() {
    platform::ShowMessageBox("Saving current position and creating starting files.", kTitle,
                             platform::MessageButtons::Ok, platform::MessageIcon::Information);
    SaveCurrentPosition(0);
    WritePbmStartingFiles();
}

void WriteRoundEndFiles() {
    platform::ShowMessageBox("Saving current position and creating turn files.", kTitle,
                             platform::MessageButtons::Ok, platform::MessageIcon::Information);
    SaveCurrentPosition(0);
    WritePbmTurnFiles();
    // Asked only once the turn files are written, so declining leaves them in place; any answer
    // but Yes skips the site.
    if (platform::ShowMessageBox("Do you want to generate Web Pages?", kTitle,
                                 platform::MessageButtons::YesNo,
                                 platform::MessageIcon::Question) == platform::MessageResult::Yes) {
        WritePbmLeagueSite();
    }
}
