// The options file OPTION.DAT in the program folder.
#include "data/option_file.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "data/atomic_file.h"
#include "data/file_opening.h"
#include "data/folders.h"
#include "data/state.h"
#include "platform/message_box.h"

namespace {

// Keeps the options record on disk as a plain memory image of OptionData. Loading copies the
// current Options, lays the file's bytes over the copy, clamps it and only then assigns it back,
// so a failed load leaves Options untouched. The defaults must therefore be in Options before the
// load. Saving writes the whole record through an AtomicFile.
constexpr const char* kOptionFileName = "OPTION.DAT";

// The byte is read as signed before clamping, so 255 counts as -1 and becomes 0, while 12 becomes
// 10.
std::uint8_t ClampedAggression(std::uint8_t stored) {
    return std::uint8_t(std::clamp<int>(std::int8_t(stored), 0, 10));
}

// Brings every field within the range its Options dialog allows.
void ClampToDialogRanges(OptionData& options) {
    options.resolution = std::clamp<std::uint16_t>(options.resolution, 0, 5);
    options.teamBattingAggression = ClampedAggression(options.teamBattingAggression);
    options.teamBowlingAggression = ClampedAggression(options.teamBowlingAggression);
    options.playerBattingAggression = ClampedAggression(options.playerBattingAggression);
    options.playerBowlingAggression = ClampedAggression(options.playerBowlingAggression);
    options.testDays = std::uint8_t(kTestDaysRange.nearest(options.testDays));
    options.oversPerDay = std::uint8_t(kOversPerDayRange.nearest(options.oversPerDay));
    options.oversBeforeNewBall =
        std::uint8_t(kNewBallOversRange.nearest(options.oversBeforeNewBall));
    // No byte cast here, unlike its neighbours: the range runs to 300, which needs the full 16
    // bits.
    options.followOnRuns = kFollowOnRunsRange.nearest(options.followOnRuns);
    options.noBallRuns = std::uint8_t(kExtraRunsRange.nearest(options.noBallRuns));
    options.wideRuns = std::uint8_t(kExtraRunsRange.nearest(options.wideRuns));
}

void ShowOptionError(const char* text, const char* title) {
    platform::ShowMessageBox(text, title, platform::MessageButtons::Ok,
                             platform::MessageIcon::Error);
}

} // namespace

int LoadOptions() {
    std::string bytes;
    const LoadOpening opening = ReadFileForLoading(FileInFolder(ProgramFolder(), kOptionFileName),
                                                   sizeof(OptionData), bytes);
    if (opening == LoadOpening::Missing) {
        return 0;
    }
    if (opening == LoadOpening::Refused || bytes.empty()) {
        ShowOptionError("Error loading Option Data.", "Loading Error");
        return 0;
    }
    // An older, shorter file changes only the leading fields.
    OptionData loaded = Options;
    // The read limit of sizeof(OptionData) keeps this copy inside the record. A 16-byte file, for
    // example, leaves followOnRuns and the fields after it as they were in Options.
    std::memcpy(&loaded, bytes.data(), bytes.size());
    ClampToDialogRanges(loaded);
    Options = loaded;
    return 1;
}

int SaveOptions() {
    AtomicFile file(FileInFolder(ProgramFolder(), kOptionFileName));
    if (!file.create()) {
        ShowOptionError("Unable to create Option Data file.", "Saving Error");
        return 0;
    }
    if (!file.write(&Options, sizeof Options) || !file.commit()) {
        ShowOptionError("Unable to write Option Data.", "Writing Error");
        return 0;
    }
    return 1;
}
