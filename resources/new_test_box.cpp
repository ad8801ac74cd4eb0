// The template of the box that announces a Test: its two sides and their captains.
#include "resources/dialog_templates.h"

namespace resources {

namespace {

using platform::ControlKind;
using platform::TextAlignment;

// The controllers' names above their squads' names, home on the left.
const platform::ControlTemplate kControls[] = {
    {ControlKind::StaticText, 100, "", 8, 10, 90, 10, TextAlignment::Centre},
    {ControlKind::StaticText, 101, "", 8, 24, 90, 10, TextAlignment::Centre},
    {ControlKind::StaticText, -1, "vs", 98, 24, 24, 10, TextAlignment::Centre},
    {ControlKind::StaticText, 102, "", 122, 10, 90, 10, TextAlignment::Centre},
    {ControlKind::StaticText, 103, "", 122, 24, 90, 10, TextAlignment::Centre},
    {ControlKind::CheckBox, 203, "Ready", 8, 46, 60, 10},
    {ControlKind::PushButton, 150, "OK", 90, 44, 40, 16, TextAlignment::Centre, true},
};

} // namespace

const platform::DialogTemplate kNewTestBox = {"NewTestBox", "Test", 220, 68, kControls};

} // namespace resources
