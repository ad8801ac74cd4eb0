// The templates of the batting, bowling and points averages boxes; the procedures paint the lists
// above the buttons and set the captions.
#include "resources/dialog_templates.h"

namespace resources {

namespace {

using platform::ControlKind;
using platform::TextAlignment;

const platform::ControlTemplate kBattingControls[] = {
    {ControlKind::PushButton, 150, "OK", 74, 256, 44, 16, TextAlignment::Centre, true},
    {ControlKind::PushButton, 152, "Print", 126, 256, 44, 16, TextAlignment::Centre},
    {ControlKind::PushButton, 153, "File", 178, 256, 44, 16, TextAlignment::Centre},
    {ControlKind::PushButton, 154, "Mail", 230, 256, 44, 16, TextAlignment::Centre},
    {ControlKind::PushButton, 155, "HTML", 282, 256, 44, 16, TextAlignment::Centre},
};

const platform::ControlTemplate kBowlingControls[] = {
    {ControlKind::PushButton, 150, "OK", 80, 256, 44, 16, TextAlignment::Centre, true},
    {ControlKind::PushButton, 152, "Print", 132, 256, 44, 16, TextAlignment::Centre},
    {ControlKind::PushButton, 153, "File", 184, 256, 44, 16, TextAlignment::Centre},
    {ControlKind::PushButton, 154, "Mail", 236, 256, 44, 16, TextAlignment::Centre},
    {ControlKind::PushButton, 155, "HTML", 288, 256, 44, 16, TextAlignment::Centre},
};

const platform::ControlTemplate kRatingControls[] = {
    {ControlKind::PushButton, 150, "OK", 110, 256, 44, 16, TextAlignment::Centre, true},
};

} // namespace

// The procedures make each box as tall as its squad's list, with the buttons under it.
const platform::DialogTemplate kBattingAveragesBox = {"BattingAveragesBox", "", 400, 276,
                                                      kBattingControls};
const platform::DialogTemplate kBowlingAveragesBox = {"BowlingAveragesBox", "", 412, 276,
                                                      kBowlingControls};
const platform::DialogTemplate kRatingAveragesBox = {"RatingAveragesBox", "", 264, 276,
                                                     kRatingControls};

} // namespace resources
