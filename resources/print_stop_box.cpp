// The template of the small box that stays on screen while a print job runs and stops it.
#include "resources/dialog_templates.h"

namespace resources {

namespace {

using platform::ControlKind;
using platform::TextAlignment;

const platform::ControlTemplate kControls[] = {
    {ControlKind::StaticText, -1, "Click Button to Stop", 4, 8, 120, 10, TextAlignment::Centre},
    {ControlKind::PushButton, 151, "Cancel", 42, 24, 44, 14, TextAlignment::Centre, true},
};

} // namespace

const platform::DialogTemplate kPrintStop = {"PrintStop", "Printing...", 128, 46, kControls};

} // namespace resources
