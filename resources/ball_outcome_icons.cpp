// The icons of a delivery's outcome in the Over window: a disc with the outcome's mark.
#include <string_view>

#include "resources/icon_shapes.h"
#include "resources/icons.h"

namespace resources {

namespace {

// Draws one disc per delivery outcome and appends it to the caller's icon list under the outcome's
// name. The face colour tells the group: runs, extras, chances and appeals, or wickets.
// AddBallOutcomeIcons walks a table of name, face and mark, picks the ink from the face and lets
// Disc do the drawing.
constexpr platform::Colour kRuns{210, 240, 210};
constexpr platform::Colour kExtras{250, 240, 160};
constexpr platform::Colour kChance{250, 200, 120};
constexpr platform::Colour kWicket{220, 40, 40};

platform::IconImage Disc(platform::Colour face, const char* mark, platform::Colour ink) {
    // Marks of three or more characters get smaller lettering to fit the disc: "nb" is drawn at
    // 14, "1lb" and "lbw?" at 10.
    const int height = std::string_view(mark).size() > 2 ? 10 : 14;
    // The order matters: the black disc goes first, and the face, one unit smaller all round,
    // covers all but its rim before the mark is drawn on top.
    return IconBuilder()
        .ellipse(1, 1, 31, 31, kBlack)
        .ellipse(2, 2, 30, 30, face)
        .text(2, 2, 30, 30, mark, ink, height)
        .done();
}

} // namespace

void AddBallOutcomeIcons(std::vector<NamedIcon>& icons) {
    const struct {
        const char* name;
        platform::Colour face;
        const char* mark;
    } kOutcomes[] = {
        {"Ball_NoRun", kRuns, "."},           {"Ball_Run1", kRuns, "1"},
        {"Ball_Runs2", kRuns, "2"},           {"Ball_Runs3", kRuns, "3"},
        {"Ball_Runs4", kRuns, "4"},           {"Ball_Runs6", kRuns, "6"},
        {"Ball_Wide", kExtras, "wd"},         {"Ball_NoBall", kExtras, "nb"},
        {"Ball_LegBye1", kExtras, "1lb"},     {"Ball_LegByes2", kExtras, "2lb"},
        {"Ball_LegByes4", kExtras, "4lb"},    {"Ball_Bye1", kExtras, "1b"},
        {"Ball_Byes2", kExtras, "2b"},        {"Ball_Byes4", kExtras, "4b"},
        {"Ball_CatchChance", kChance, "ct?"}, {"Ball_RunOutAppeal", kChance, "ro?"},
        {"Ball_LBWAppeal", kChance, "lbw?"},  {"Ball_StumpedAppeal", kChance, "st?"},
        {"Ball_Bowled", kWicket, "b"},        {"Ball_Caught", kWicket, "ct"},
        {"Ball_RunOut", kWicket, "ro"},       {"Ball_LBW", kWicket, "lbw"},
        {"Ball_Stumped", kWicket, "st"},
    };
    for (const auto& outcome : kOutcomes) {
        // The ink follows from the face colour, so a new outcome given kWicket gets white
        // lettering without an entry of its own.
        const platform::Colour ink = outcome.face == kWicket ? kWhite : kBlack;
        icons.emplace_back(outcome.name, Disc(outcome.face, outcome.mark, ink));
    }
}

} // namespace resources
