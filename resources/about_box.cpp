// The template of the About box.
#include "resources/dialog_templates.h"

namespace resources {

namespace {

using platform::ControlKind;
using platform::TextAlignment;

// Lays out the About box as data: kControls holds the icon, texts, contact group and buttons, and
// kAboutBox joins them to a name, caption and size. The geometry is tied together: texts 136 wide
// starting at 8 leave 8 on either side of the 152 width, and the group must stay tall enough to
// enclose its two buttons.
const platform::ControlTemplate kControls[] = {
    {ControlKind::StaticIcon, -1, "AA_Zovurid", 60, 10, 32, 24},
    {ControlKind::StaticText, -1, "Quillmont", 8, 42, 136, 10, TextAlignment::Centre},
    {ControlKind::StaticText, 152, "v2.01", 8, 54, 136, 10, TextAlignment::Centre},
    {ControlKind::StaticText, -1, "Test cricket management and simulation", 8, 68, 136, 18,
     TextAlignment::Centre},
    {ControlKind::StaticText, -1, "Squads, series, leagues and records, played ball by ball.", 8,
     88, 136, 18, TextAlignment::Centre},
    {ControlKind::GroupBox, -1, "Contact", 8, 110, 136, 70},
    {ControlKind::PushButton, 154, "Send an e-mail message", 18, 126, 116, 16},
    {ControlKind::PushButton, 156, "Goto Quillmont Homepage", 18, 152, 116, 16},
    {ControlKind::PushButton, 150, "OK", 56, 196, 40, 16, TextAlignment::Centre, true},
};

} // namespace

const platform::DialogTemplate kAboutBox = {"AboutBox", "About Quillmont", 152, 222, kControls};

} // namespace resources
