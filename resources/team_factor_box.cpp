// The template of the team aggression box: one bar for each side, its captions painted by the
// box's procedure.
#include "resources/dialog_templates.h"

namespace resources {

namespace {

using platform::ControlKind;
using platform::TextAlignment;

const platform::ControlTemplate kControls[] = {
    {ControlKind::HorizontalScrollBar, 100, "", 50, 24, 100, 8},
    {ControlKind::HorizontalScrollBar, 101, "", 50, 56, 100, 8},
    {ControlKind::PushButton, 150, "OK", 84, 72, 32, 16, TextAlignment::Centre, true},
    {ControlKind::StaticText, -1, "Defensive", 8, 23, 40, 10},
    {ControlKind::StaticText, -1, "Attacking", 152, 23, 40, 10, TextAlignment::Right},
    {ControlKind::StaticText, -1, "Defensive", 8, 55, 40, 10},
    {ControlKind::StaticText, -1, "Attacking", 152, 55, 40, 10, TextAlignment::Right},
};

} // namespace

const platform::DialogTemplate kTeamFactorBox = {"TeamFactorBox", "Team Aggression", 200, 96,
                                                 kControls};

} // namespace resources
