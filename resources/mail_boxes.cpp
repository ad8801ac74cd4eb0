// The templates of the Send Email and Configure Email dialogs.
#include "resources/dialog_templates.h"

namespace resources {

namespace {

using platform::ControlKind;
using platform::TextAlignment;

// Labels that no code needs to address share the id -1, so they can't be told apart by id. Static
// text 201 starts empty and spans x 60 to 248 in the same strip as OK and Cancel, which lie
// between x 112 and 196.
const platform::ControlTemplate kNewMailControls[] = {
    {ControlKind::StaticText, -1, "To:", 10, 10, 34, 10},
    {ControlKind::TextEdit, 200, "", 46, 8, 190, 12},
    {ControlKind::StaticText, -1, "Subject:", 10, 25, 34, 10},
    {ControlKind::TextEdit, 202, "", 46, 23, 252, 12},
    {ControlKind::StaticText, -1, "Additional message text", 10, 38, 120, 10},
    {ControlKind::MultiLineEdit, 203, "", 10, 49, 288, 63},
    {ControlKind::StaticText, 201, "", 60, 118, 188, 10, TextAlignment::Centre},
    {ControlKind::PushButton, 150, "OK", 112, 116, 32, 16, TextAlignment::Centre, true},
    {ControlKind::PushButton, 151, "Cancel", 164, 116, 32, 16, TextAlignment::Centre},
    {ControlKind::PushButton, 204, "Configure", 248, 117, 50, 14, TextAlignment::Centre},
};

// The ids don't follow the rows: from top to bottom the fields are 201 for the server, 202 for the
// address and 200 for the name. Read them by id, not by position.
const platform::ControlTemplate kConfigMailControls[] = {
    {ControlKind::StaticText, -1, "Email Server (mail.example.org)", 8, 10, 166, 10},
    {ControlKind::TextEdit, 201, "", 176, 8, 124, 12},
    {ControlKind::StaticText, -1, "Email Address (you@example.org)", 8, 25, 166, 10},
    {ControlKind::TextEdit, 202, "", 176, 23, 124, 12},
    {ControlKind::StaticText, -1, "Email Name (Sam Fielder)", 8, 40, 166, 10},
    {ControlKind::TextEdit, 200, "", 176, 38, 124, 12},
    {ControlKind::PushButton, 150, "OK", 112, 58, 32, 16, TextAlignment::Centre, true},
    {ControlKind::PushButton, 151, "Cancel", 164, 58, 32, 16, TextAlignment::Centre},
};

} // namespace

// The widest rows end at x 298, which leaves a margin of 10 as on the left.
const platform::DialogTemplate kNewMailBox = {"NewMailBox", "Send Email", 308, 139,
                                              kNewMailControls};
// The height is a plain number: the buttons end at 58 + 16 = 74, so a new row means moving them
// and raising 79 as well.
const platform::DialogTemplate kConfigMailBox = {"ConfigMailBox", "Configure Email", 308, 79,
                                                 kConfigMailControls};

} // namespace resources
