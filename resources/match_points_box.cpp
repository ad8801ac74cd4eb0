// The template of the box with both XIs' performance points, painted by its procedure.
#include "resources/dialog_templates.h"

namespace resources {

namespace {

using platform::ControlKind;
using platform::TextAlignment;

const platform::ControlTemplate kControls[] = {
    {ControlKind::PushButton, 150, "OK", 190, 150, 40, 16, TextAlignment::Centre, true},
};

} // namespace

// As wide as the smallest screen allows, for long display names before the first figures.
const platform::DialogTemplate kTestRatingBox = {"TestRatingBox", "Test Performance Points", 420,
                                                 172, kControls};

} // namespace resources
