// The Match Options box: the laws of the match, each entered value checked before any is stored.
#include <array>
#include <cstdint>

#include "data/state.h"
#include "platform/controls.h"
#include "platform/message_box.h"
#include "shell/live_test.h"
#include "shell/options_box_controls.h"
#include "shell/options_boxes.h"

namespace {

// Shows the match laws held in Options and writes them back once the entries pass.
// InitOptionsMatchBox fills the box, ClickOptionsMatchBox takes the clicks on its check boxes and
// ApplyOptionsMatchBox checks and stores; RunOptionsMatchBox hands the three to OptionsBoxProc.
// Edits are matched to options by position alone, so kEdits, the values that fill the box and the
// stores at the end must keep one order.
constexpr int kExtrasInAnalysisBox = 206;
constexpr int kNoBallRunsAddedBox = 207;

// An edit of the box: its field, its range and its messages.
struct MatchEdit {
    int id;
    MatchOptionRange range;
    // Shown when the edit yields no number.
    const char* missing;
    // Shown when the number lies outside the range.
    const char* invalid;
};

constexpr std::array<MatchEdit, 6> kEdits = {{
    {200, kTestDaysRange, "Number of Days not entered.", "Invalid Number of Days entered."},
    {201, kOversPerDayRange, "Minimum Overs per Day not entered.",
     "Invalid Minimum Overs per Day entered."},
    {202, kFollowOnRunsRange, "Runs requred to enfore Follow-on not entered.",
     "Invalid Runs required to enfore Follow-on entered."},
    {203, kNewBallOversRange, "Number of Overs before New Ball not entered.",
     "Invalid Number of Overs before New Day entered."},
    {204, kExtraRunsRange, "Number of Runs for a No Ball not entered.",
     "Invalid Number of Runs for a No Ball entered."},
    {205, kExtraRunsRange, "Number of Runs for a Wide not entered.",
     "Invalid Number of Runs for a Wide entered."},
}};

void ShowMatchOptionsWarning(const char* text) {
    platform::ShowMessageBox(text, "Quillmont - Warning");
}

void InitOptionsMatchBox(platform::WindowId box) {
    const std::array<std::uint32_t, 6> values = {Options.testDays,     Options.oversPerDay,
                                                 Options.followOnRuns, Options.oversBeforeNewBall,
                                                 Options.noBallRuns,   Options.wideRuns};
    const bool live = IsLiveTest();
    for (std::size_t i = 0; i < kEdits.size(); ++i) {
        platform::SetUnsignedNumber(box, kEdits[i].id, values[i]);
        // While the last Test is being played the six edits are locked, but the two check boxes
        // stay open to change.
        platform::EnableControl(box, kEdits[i].id, !live);
    }
    platform::CheckControl(box, kExtrasInAnalysisBox,
                           (Options.matchBits & kExtrasInBowlerAnalysis) != 0);
    platform::CheckControl(box, kNoBallRunsAddedBox,
                           (Options.matchBits & kNoBallRunAddedToRuns) != 0);
}

void ClickOptionsMatchBox(platform::WindowId box, int id) {
    ToggleClickedBox(box, id, kExtrasInAnalysisBox, 2);
}

// Every edit must hold a number, then every number be in its range, taken whole (a large number
// never wraps into the range); the first that fails is named and nothing is stored.
int ApplyOptionsMatchBox(platform::WindowId box) {
    std::array<std::uint32_t, 6> values{};
    // All edits are read before any range is tested: with the days out of range and the wide runs
    // left empty, it is the wide runs that are named.
    for (std::size_t i = 0; i < kEdits.size(); ++i) {
        const platform::NumberEntry entry = platform::ReadUnsignedNumber(box, kEdits[i].id);
        if (entry.status != platform::NumberEntry::Status::Number) {
            ShowMatchOptionsWarning(kEdits[i].missing);
            return 0;
        }
        values[i] = entry.value;
    }
    for (std::size_t i = 0; i < kEdits.size(); ++i) {
        if (!kEdits[i].range.holds(values[i])) {
            ShowMatchOptionsWarning(kEdits[i].invalid);
            return 0;
        }
    }
    // The casts keep only the low bits: 300 put into eight bits would become 44. A range that is
    // widened must therefore still fit the field it is stored in.
    Options.testDays = std::uint8_t(values[0]);
    Options.oversPerDay = std::uint8_t(values[1]);
    Options.followOnRuns = std::uint16_t(values[2]);
    Options.oversBeforeNewBall = std::uint8_t(values[3]);
    Options.noBallRuns = std::uint8_t(values[4]);
    Options.wideRuns = std::uint8_t(values[5]);
    // The field is rebuilt from the two boxes alone, so a further option kept in matchBits must be
    // read here too, or storing would clear its bit.
    Options.matchBits =
        (platform::IsControlChecked(box, kExtrasInAnalysisBox)
             ? std::uint32_t(kExtrasInBowlerAnalysis)
             : 0) |
        (platform::IsControlChecked(box, kNoBallRunsAddedBox) ? std::uint32_t(kNoBallRunAddedToRuns)
                                                              : 0);
    return 1;
}

} // namespace

int RunOptionsMatchBox() {
    // The control ids 200 to 207 used above must be those of this dialog.
    return platform::RunDialog(
        "OptionsMatchBox",
        OptionsBoxProc(InitOptionsMatchBox, ClickOptionsMatchBox, ApplyOptionsMatchBox));
}
