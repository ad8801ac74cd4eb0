// The template of the box that shows the playing conditions.
#include "resources/dialog_templates.h"

namespace resources {

namespace {

using platform::ControlKind;
using platform::TextAlignment;

// One row per condition: its icon, then its description.
const platform::ControlTemplate kControls[] = {
    {ControlKind::StaticIcon, 200, "Ball_1", 8, 8, 22, 20},
    {ControlKind::StaticText, 201, "", 36, 8, 200, 20},
    {ControlKind::StaticIcon, 202, "Pitch_1", 8, 32, 22, 20},
    {ControlKind::StaticText, 203, "", 36, 32, 200, 20},
    {ControlKind::StaticIcon, 204, "Bounce_1", 8, 56, 22, 20},
    {ControlKind::StaticText, 205, "", 36, 56, 200, 20},
    {ControlKind::StaticIcon, 206, "Outfield_1", 8, 80, 22, 20},
    {ControlKind::StaticText, 207, "", 36, 80, 200, 20},
    {ControlKind::StaticIcon, 208, "Weather_1", 8, 104, 22, 20},
    {ControlKind::StaticText, 209, "", 36, 104, 200, 20},
    {ControlKind::PushButton, 150, "OK", 102, 134, 40, 16, TextAlignment::Centre, true},
};

} // namespace

const platform::DialogTemplate kConditionsBox = {"ConditionsBox", "Playing Conditions", 244, 158,
                                                 kControls};

} // namespace resources
