// The template of the box in which a person picks a side's XI: a check box for each squad slot
// beside the rows its procedure paints, the buttons that fill the choice or show averages, and OK.
#include <array>

#include "resources/dialog_templates.h"

namespace resources {

namespace {

using platform::ControlKind;
using platform::ControlTemplate;
using platform::TextAlignment;

constexpr int kSlotBoxes = 20;

constexpr std::array<ControlTemplate, 7> kButtons = {{
    {ControlKind::PushButton, 120, "Computer Side", 6, 230, 112, 14},
    {ControlKind::PushButton, 121, "Last Test Side", 6, 248, 112, 14},
    {ControlKind::PushButton, 122, "Series Batting Averages", 122, 230, 112, 14},
    {ControlKind::PushButton, 123, "Series Bowling Averages", 122, 248, 112, 14},
    {ControlKind::PushButton, 124, "Career Batting Averages", 238, 230, 112, 14},
    {ControlKind::PushButton, 125, "Career Bowling Averages", 238, 248, 112, 14},
    {ControlKind::PushButton, 150, "OK", 354, 248, 60, 14, TextAlignment::Centre, true},
}};

// Check boxes 100-119 near their rows (the procedure sets each on its painted row), then the
// buttons.
constexpr auto BuildControls() {
    std::array<ControlTemplate, kSlotBoxes + kButtons.size()> controls{};
    for (int slot = 0; slot < kSlotBoxes; ++slot) {
        controls[slot] = {ControlKind::CheckBox, 100 + slot, "", 10, 33 + 11 * slot, 14, 10};
    }
    for (std::size_t i = 0; i < kButtons.size(); ++i) {
        controls[kSlotBoxes + i] = kButtons[i];
    }
    return controls;
}

constexpr auto kControls = BuildControls();

} // namespace

// As wide as the smallest screen allows, for 88 cells of the list font, and tall enough for the
// heads and twenty rows above the buttons.
const platform::DialogTemplate kSelectTeamBox = {"SelectTeamBox", "Pick Team", 420, 268, kControls};

} // namespace resources
