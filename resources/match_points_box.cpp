// The template of the box with both XIs' performance points, painted by its procedure.
#include "resources/dialog_templates.h"

namespace resources {

namespace {

using platform::ControlKind;
using platform::TextAlignment;

const platform::ControlTemplate kControls[] = {
    {ControlKind::PushButton, 150, "OK", 215, 150, 40, 16, TextAlignment::Centre, true},
};

} // namespace

// Cells wide enough for a long display name before the first figure.
const platform::DialogTemplate kTestRatingBox = {"TestRatingBox", "Test Performance Points", 470,
                                                 172, kControls};

} // namespace resources
