// The template of the full scoreboard of an innings, painted by its procedure, which also sets
// the caption.
#include "resources/dialog_templates.h"

namespace resources {

namespace {

using platform::ControlKind;
using platform::TextAlignment;

const platform::ControlTemplate kControls[] = {
    {ControlKind::PushButton, 150, "OK", 186, 238, 40, 16, TextAlignment::Centre, true},
};

} // namespace

// Wide enough for 88 cells of the dialog font and tall enough for its 26 rows above the button.
const platform::DialogTemplate kScoreboardBox = {"ScoreboardBox", "Scoreboard", 414, 268,
                                                 kControls};

} // namespace resources
