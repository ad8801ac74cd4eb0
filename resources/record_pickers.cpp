// The templates of the squad and ground pickers: the entry shown, the bar that steps through the
// list, and OK.
#include "resources/dialog_templates.h"

namespace resources {

namespace {

using platform::ControlKind;
using platform::TextAlignment;

const platform::ControlTemplate kGetSquadControls[] = {
    {ControlKind::GroupBox, -1, "Squad", 6, 4, 128, 42},
    {ControlKind::StaticText, 200, "", 12, 16, 116, 10, TextAlignment::Centre},
    {ControlKind::HorizontalScrollBar, 201, "", 12, 30, 116, 10},
    {ControlKind::PushButton, 150, "OK", 48, 52, 44, 16, TextAlignment::Centre, true},
};

const platform::ControlTemplate kGetGroundControls[] = {
    {ControlKind::GroupBox, -1, "Ground", 6, 4, 128, 42},
    {ControlKind::StaticText, 200, "", 12, 16, 116, 10, TextAlignment::Centre},
    {ControlKind::HorizontalScrollBar, 201, "", 12, 30, 116, 10},
    {ControlKind::PushButton, 150, "OK", 48, 52, 44, 16, TextAlignment::Centre, true},
};

} // namespace

const platform::DialogTemplate kGetSquadBox = {"GetSquadBox", "Get Squad", 140, 74,
                                               kGetSquadControls};
const platform::DialogTemplate kGetGroundBox = {"GetGroundBox", "Get Ground", 140, 74,
                                                kGetGroundControls};

} // namespace resources
