// The template of the box in which the user sets the starting conditions of a Test.
#include "resources/dialog_templates.h"

namespace resources {

namespace {

using platform::ControlKind;
using platform::TextAlignment;

// Each class of a condition: its radio button, then its icon to the right.
const platform::ControlTemplate kControls[] = {
    {ControlKind::GroupBox, -1, "Pitch", 6, 4, 52, 136},
    {ControlKind::RadioButton, 100, "", 14, 21, 12, 10},
    {ControlKind::StaticIcon, -1, "Pitch_1", 28, 16, 22, 20},
    {ControlKind::RadioButton, 101, "", 14, 45, 12, 10},
    {ControlKind::StaticIcon, -1, "Pitch_2", 28, 40, 22, 20},
    {ControlKind::RadioButton, 102, "", 14, 69, 12, 10},
    {ControlKind::StaticIcon, -1, "Pitch_3", 28, 64, 22, 20},
    {ControlKind::RadioButton, 103, "", 14, 93, 12, 10},
    {ControlKind::StaticIcon, -1, "Pitch_4", 28, 88, 22, 20},
    {ControlKind::RadioButton, 104, "", 14, 117, 12, 10},
    {ControlKind::StaticIcon, -1, "Pitch_5", 28, 112, 22, 20},
    {ControlKind::GroupBox, -1, "Bounce", 62, 4, 52, 136},
    {ControlKind::RadioButton, 200, "", 70, 21, 12, 10},
    {ControlKind::StaticIcon, -1, "Bounce_1", 84, 16, 22, 20},
    {ControlKind::RadioButton, 201, "", 70, 45, 12, 10},
    {ControlKind::StaticIcon, -1, "Bounce_2", 84, 40, 22, 20},
    {ControlKind::RadioButton, 202, "", 70, 69, 12, 10},
    {ControlKind::StaticIcon, -1, "Bounce_3", 84, 64, 22, 20},
    {ControlKind::RadioButton, 203, "", 70, 93, 12, 10},
    {ControlKind::StaticIcon, -1, "Bounce_4", 84, 88, 22, 20},
    {ControlKind::RadioButton, 204, "", 70, 117, 12, 10},
    {ControlKind::StaticIcon, -1, "Bounce_5", 84, 112, 22, 20},
    {ControlKind::GroupBox, -1, "Outfield", 118, 4, 52, 136},
    {ControlKind::RadioButton, 300, "", 126, 21, 12, 10},
    {ControlKind::StaticIcon, -1, "Outfield_1", 140, 16, 22, 20},
    {ControlKind::RadioButton, 301, "", 126, 45, 12, 10},
    {ControlKind::StaticIcon, -1, "Outfield_2", 140, 40, 22, 20},
    {ControlKind::RadioButton, 302, "", 126, 69, 12, 10},
    {ControlKind::StaticIcon, -1, "Outfield_3", 140, 64, 22, 20},
    {ControlKind::RadioButton, 303, "", 126, 93, 12, 10},
    {ControlKind::StaticIcon, -1, "Outfield_4", 140, 88, 22, 20},
    {ControlKind::RadioButton, 304, "", 126, 117, 12, 10},
    {ControlKind::StaticIcon, -1, "Outfield_5", 140, 112, 22, 20},
    {ControlKind::GroupBox, -1, "Weather", 174, 4, 96, 136},
    {ControlKind::RadioButton, 400, "", 182, 21, 12, 10},
    {ControlKind::StaticIcon, -1, "Weather_1", 196, 16, 22, 20},
    {ControlKind::RadioButton, 401, "", 182, 45, 12, 10},
    {ControlKind::StaticIcon, -1, "Weather_2", 196, 40, 22, 20},
    {ControlKind::RadioButton, 402, "", 182, 69, 12, 10},
    {ControlKind::StaticIcon, -1, "Weather_3", 196, 64, 22, 20},
    {ControlKind::RadioButton, 403, "", 182, 93, 12, 10},
    {ControlKind::StaticIcon, -1, "Weather_4", 196, 88, 22, 20},
    {ControlKind::RadioButton, 404, "", 182, 117, 12, 10},
    {ControlKind::StaticIcon, -1, "Weather_5", 196, 112, 22, 20},
    {ControlKind::RadioButton, 405, "", 226, 21, 12, 10},
    {ControlKind::StaticIcon, -1, "Weather_6", 240, 16, 22, 20},
    {ControlKind::RadioButton, 406, "", 226, 45, 12, 10},
    {ControlKind::StaticIcon, -1, "Weather_7", 240, 40, 22, 20},
    {ControlKind::RadioButton, 407, "", 226, 69, 12, 10},
    {ControlKind::StaticIcon, -1, "Weather_8", 240, 64, 22, 20},
    {ControlKind::RadioButton, 408, "", 226, 93, 12, 10},
    {ControlKind::StaticIcon, -1, "Weather_9", 240, 88, 22, 20},
    {ControlKind::PushButton, 150, "OK", 88, 148, 44, 16, TextAlignment::Centre, true},
    {ControlKind::PushButton, 151, "Cancel", 144, 148, 44, 16, TextAlignment::Centre},
};

} // namespace

// Lays out four groups of radio buttons, each button with an empty caption, so the icon beside it
// tells the user what it selects. Ids run in hundreds by group: 100-104 Pitch, 200-204 Bounce,
// 300-304 Outfield and 400-408 Weather, and the icon number is the id's offset plus one, so 403
// stands beside Weather_4. Rows are 24 units apart: row 2 has its button at y 21 + 48 = 69 and its
// icon at 16 + 48 = 64, which puts both centres at 74. Weather needs a second column, from 405 at
// x 226, because a column holds five rows. An added condition must keep the ids, icon numbers and
// rows in step.
const platform::DialogTemplate kTestSettingsBox = {"TestSettingsBox", "Starting Test Conditions",
                                                   276, 172, kControls};

} // namespace resources
