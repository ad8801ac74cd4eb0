// The template of the box in which a play-by-mail squad's orders are entered: a check box and a
// batting and a bowling aggression bar for each squad slot beside the rows its procedure paints,
// the team's two bars, and below them the buttons that fill the choice, the opening bowlers and
// keeper, and OK.
#include <array>

#include "resources/dialog_templates.h"

namespace resources {

namespace {

using platform::ControlKind;
using platform::ControlTemplate;
using platform::TextAlignment;

constexpr int kSlots = 20;
constexpr int kBottom = 262;

constexpr std::array<ControlTemplate, 11> kBottomControls = {{
    {ControlKind::PushButton, 120, "Computer Side", 6, kBottom, 70, 14},
    {ControlKind::PushButton, 121, "Last Test Side", 78, kBottom, 70, 14},
    {ControlKind::StaticText, 410, "1st Bowler", 150, kBottom + 3, 46, 10, TextAlignment::Right},
    {ControlKind::NumberEdit, 400, "", 198, kBottom + 1, 16, 12},
    {ControlKind::StaticText, 411, "2nd Bowler", 216, kBottom + 3, 46, 10, TextAlignment::Right},
    {ControlKind::NumberEdit, 401, "", 264, kBottom + 1, 16, 12},
    {ControlKind::StaticText, 412, "Wkt Keeper", 282, kBottom + 3, 50, 10, TextAlignment::Right},
    {ControlKind::NumberEdit, 402, "", 334, kBottom + 1, 16, 12},
    {ControlKind::PushButton, 150, "OK", 358, kBottom, 56, 14, TextAlignment::Centre, true},
    {ControlKind::HorizontalScrollBar, 220, "", 160, 248, 60, 10},
    {ControlKind::HorizontalScrollBar, 320, "", 260, 248, 60, 10},
}};

// Check boxes 100-119 and bars 200-219 and 300-319, which the procedure sets on their painted
// rows, then the team bars and the controls below the rows.
constexpr auto BuildControls() {
    std::array<ControlTemplate, 3 * kSlots + kBottomControls.size()> controls{};
    std::size_t next = 0;
    for (int slot = 0; slot < kSlots; ++slot) {
        const int y = 24 + 11 * slot;
        controls[next++] = {ControlKind::CheckBox, 100 + slot, "", 10, y, 14, 10};
        controls[next++] = {ControlKind::HorizontalScrollBar, 200 + slot, "", 160, y, 60, 10};
        controls[next++] = {ControlKind::HorizontalScrollBar, 300 + slot, "", 260, y, 60, 10};
    }
    for (const ControlTemplate& control : kBottomControls) {
        controls[next++] = control;
    }
    return controls;
}

constexpr auto kControls = BuildControls();

} // namespace

// Wide enough for 88 cells of the list font, and no wider than the smallest screen; the procedure
// sets its height to the rows.
const platform::DialogTemplate kSelectLeagueTeamBox = {"SelectLeagueTeamBox", "Pick Team", 420,
                                                       kBottom + 14, kControls};

} // namespace resources
