// The templates of the squad, ground and player pickers: the label, the list under its edit line,
// and OK.
#include "resources/dialog_templates.h"

namespace resources {

namespace {

using platform::ControlKind;
using platform::TextAlignment;

// The three pickers share the ids 200 for the list and 150 for OK, so one procedure could read any
// of them by the same ids.
const platform::ControlTemplate kGetSquadControls[] = {
    {ControlKind::StaticText, -1, "Squad", 8, 6, 140, 9},
    {ControlKind::SimpleCombo, 200, "", 8, 16, 140, 108},
    {ControlKind::PushButton, 150, "OK", 56, 130, 44, 16, TextAlignment::Centre, true},
};

// The same layout as the squad picker, with only the label's text changed.
const platform::ControlTemplate kGetGroundControls[] = {
    {ControlKind::StaticText, -1, "Ground", 8, 6, 140, 9},
    {ControlKind::SimpleCombo, 200, "", 8, 16, 140, 108},
    {ControlKind::PushButton, 150, "OK", 56, 130, 44, 16, TextAlignment::Centre, true},
};

// The list is 20 units wider than in the other two pickers, so OK moves right by 10 to stay
// centred: (176 - 44) / 2 = 66.
const platform::ControlTemplate kGetPlayerControls[] = {
    {ControlKind::StaticText, -1, "Player", 8, 6, 160, 9},
    {ControlKind::SimpleCombo, 200, "", 8, 16, 160, 108},
    {ControlKind::PushButton, 150, "OK", 66, 130, 44, 16, TextAlignment::Centre, true},
};

} // namespace

// The width is the list's 140 plus a margin of 8 on each side.
const platform::DialogTemplate kGetSquadBox = {"GetSquadBox", "Get Squad", 156, 152,
                                               kGetSquadControls};
const platform::DialogTemplate kGetGroundBox = {"GetGroundBox", "Get Ground", 156, 152,
                                                kGetGroundControls};
// The list's 160 plus the same margins gives 176.
const platform::DialogTemplate kGetPlayerBox = {"GetPlayerBox", "Get Player", 176, 152,
                                                kGetPlayerControls};

} // namespace resources
